/*
 * Fills the inputs of the common list print and keeps nothing between calls. Parametri turns a
 * print kind and a selection into one parameter set; LabeleRacuna turns a header row into label
 * records. Both start their labels from modStampa::NoviRsLabele, and the caller hands the result
 * on.
 */
#include "sales/register/StampaListe.h"

#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"

#include <QDateTime>
#include "data/Tekst.h"

namespace zorel::StampaListe {
namespace {
// Two conversions, the inner one first: YuUWin takes the literal, and WinUUnicode takes what it
// gives.
QString unicodeStampaListe(const char* t) { return modFont::WinUUnicode(modFont::YuUWin(s(t))); }
}  // namespace

modStampa::ParametriListe Parametri(Vrsta v, const SelekcijaRacuna& sel, const QString& brDok) {
    modStampa::ParametriListe p;
    p.pregled = true;
    p.datumStampe = true;
    p.logo = false;
    // The dispatch order gets no label set at all, so its p.labele stays as the parameter set was
    // constructed.
    if (v != Vrsta::NalogMagacinu) {
        p.labele = modStampa::NoviRsLabele();
        if (v == Vrsta::ListaUsluga)
            IrLista::OpisFilteraUsluga(sel, p.labele);
        else
            IrLista::OpisFiltera(sel, p.labele);
    }
    // There is no default branch: a new Vrsta needs its own case, or its list goes out without
    // title, sums and orientation.
    switch (v) {
        case Vrsta::ListaRacuna:
            p.naslov = unicodeStampaListe("Lista izlaznih ra~una");
            p.sume = s("Nabavna_Vrednost,Zir_Vrednost_Zir_Porez");
            p.orijentacija = 2;
            break;
        case Vrsta::ListaUsluga:
            p.naslov = unicodeStampaListe("Lista izlaznih ra~una");
            p.sume = s("Zir_Vrednost");
            p.orijentacija = 2;
            break;
        case Vrsta::Evidencija:
            p.naslov = s("Evidencija izdatih ra~una za promet dobara i usluga");
            p.sume = s("Zir_Vrednost_Zir_Porez");
            p.izostavi = s("Nabavna_Vrednost,Zlg_Naziv,Zir_Proknjizeno,Otp,Zipor_Red_Br");
            if (sel.lngPlId > 0) p.izostavi += s("Kupac");
            p.orijentacija = 1;
            p.potpisDesno1 = s("Odgovorno lice");
            break;
        case Vrsta::NalogMagacinu:
            p.naslov = unicodeStampaListe("Nalog magacinu za isporuku po ra~unu br. ") + brDok;
            p.sume = s("Sir_Vrednost");
            p.izostavi = s("Por_Stopa, Sir_Cena_PDV, Sir_Porez, Sir_Poklon, Sir_Rabat");
            p.orijentacija = 1;
            p.potpisDesno1 = s("Robu izdao");
            p.velicinaFonta = 14;
            break;
    }
    return p;
}

// Columns that the row has no field for are passed over, so the grid may name more than the row
// holds.
RecordSet LabeleRacuna(const RecordSet& red, const modRs::KoloneGrida& kolone) {
    static const QStringList izostavljene{s("Zir_Red_Br"), s("Zir_Proknjizeno"),
                                          s("Zir_Proknjizeno_Fin"), s("Zir_Storno")};
    RecordSet l = modStampa::NoviRsLabele();
    int rbr = 0;
    for (const modRs::KolonaGrida& k : kolone) {
        if (izostavljene.contains(k.polje, Qt::CaseInsensitive)) continue;
        const int i = red.indeksPolja(k.polje);
        if (i < 0) continue;
        const QVariant v = red.value(i);
        QString t;
        // An empty date gives an empty text here, which the blank test below then drops.
        if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
            t = v.toDate().toString(s("dd.MM.yyyy"));
        else if (v.typeId() == QMetaType::Double && !k.format.isEmpty())
            t = QString::number(v.toDouble(), 'f', 2);
        else
            t = modStandardneFunkcije::DajTekstPolja(v);
        // Tested before AddNew, so that a skipped column neither adds a record nor uses up an
        // ordinal.
        if (t.trimmed().isEmpty()) continue;
        l.AddNew();
        l.setValue(s("Rbr"), ++rbr);
        l.setValue(s("Labela"), k.naslov);
        l.setValue(s("Tekst"), modFont::UnicodeUWin(modFont::WinUYu(t)));
        l.Update();
    }
    l.MoveFirst();
    return l;
}

}  // namespace zorel::StampaListe
