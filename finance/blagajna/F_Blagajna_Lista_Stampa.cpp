// The prints and exports of the cash-desk register: the list, the receipt and payment vouchers
// of the current document, the cash journal of a day, the list and one document to Excel.
#include "core/modStandardneFunkcije.h"
#include "data/RecordSet.h"
#include "finance/blagajna/F_Blagajna_Lista.h"
#include "finance/blagajna/rptDnevnikBlagajne.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QTableView>
#include "data/Tekst.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

// The rows of the set that pass the test, as a new set with the same fields.
template <class Uslov>
RecordSet izdvoji(RecordSet izvor, Uslov uslov) {
    RecordSet rs = RecordSet::napravi(izvor.definicije());
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
            if (!uslov(izvor)) continue;
            QVector<QVariant> red(izvor.FieldCount());
            for (int i = 0; i < red.size(); ++i) red[i] = izvor.value(i);
            rs.dodajRed(red);
        }
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

// "Za razdoblje:" with " Od: " and the from-date, "  Do: " and the to-date, each when set.
RecordSet F_Blagajna_Lista::Labele() {
    RecordSet labele = modStampa::NoviRsLabele();
    if (dtOd.isValid() || dtDo.isValid()) {
        QString t;
        if (dtOd.isValid()) t += s(" Od: ") + dtOd.toString(s("dd.MM.yyyy"));
        if (dtDo.isValid()) t += s("  Do: ") + dtDo.toString(s("dd.MM.yyyy"));
        labele.dodajRed({1, s("Za razdoblje:"), t});
    }
    labele.zavrsiUcitavanje();
    return labele;
}

void F_Blagajna_Lista::Stampaj() { StampajListu(); }
void F_Blagajna_Lista::UExcel() { IzveziListu(); }

void F_Blagajna_Lista::StampajListu() {
    if (brojRedova() == 0) return;
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), s("Dnevnik blagajne"), Labele(), opis().sume);
    Prvi();
}

void F_Blagajna_Lista::IzveziListu() {
    if (brojRedova() == 0) return;
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()),
                          s("Lista blagajni~kih promena"), Labele());
    Prvi();
}

// The heading lines leave out the ordinal and the posted flag; the title carries the ordinal.
void F_Blagajna_Lista::IzveziJedan() {
    if (tekuciRed() < 0) return;
    const QString naslov = s("Blagajna br. ") + DajTekstPolja(vrednost(s("Zblg_Red_Br")));
    RecordSet z = procitaj(tekuciId());
    if (!z.IsOpen()) return;
    z.setValue(s("Zblg_Red_Br"), QVariant());
    z.setValue(s("Zblg_Proknjizeno_Fin"), QVariant());
    z.Update();
    modExcel::NapuniLabeleFiltera(z, grid(), gridStavki(), naslov);
}

void F_Blagajna_Lista::NalogZaUplatu() { nalog(true); }
void F_Blagajna_Lista::NalogZaIsplatu() { nalog(false); }

// The document's lines of one side: its receipts (the payout total left out of the heading) or
// its payouts (the ordinal and the receipt total left out). The lines list is not filtered.
void F_Blagajna_Lista::nalog(bool uplata) {
    if (tekuciRed() < 0) return;
    RecordSet z = procitaj(tekuciId());
    if (!z.IsOpen()) return;
    const QString napomena = DajTekstPolja(z.value(s("Zblg_Opis")));
    const QString naslov = s(uplata ? "Nalog za uplatu br. " : "Nalog za isplatu br. ") +
                           DajTekstPolja(z.value(s("Zblg_Br_Dok")));
    if (uplata) {
        z.setValue(s("Zblg_Isplata"), QVariant());
    } else {
        z.setValue(s("Zblg_Red_Br"), QVariant());
        z.setValue(s("Zblg_Uplata"), QVariant());
    }
    z.Update();
    const QString strana = s(uplata ? "Sblg_Uplata" : "Sblg_Isplata");
    RecordSet stavke = izdvoji(modRs::PrikazaniRedovi(gridStavki()), [&](const RecordSet& r) {
        return DajBrojPolja(r.value(strana)) > 0;
    });
    modStampa::NapuniLabeleFiltera(z, stavke, grid(), gridStavki(), naslov, QString(),
                                   s(uplata ? "Sblg_Isplata" : "Sblg_Uplata"), true, napomena,
                                   s("Blagajnik"), s(uplata ? "Uplatio" : "Primio"), false, s("x"),
                                   2, true, s("x"));
}

// A cancelled day chooser prints nothing.
void F_Blagajna_Lista::DnevnikBlagajne() {
    izbori::Dana& d = izbori::dana();
    d.strTip = s("01");
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor || !d.dtDo.isValid() || d.dtDo.date() <= QDate(1899, 12, 30)) return;
    rptDnevnikBlagajne::Prikazi(d.dtDo.date(), blnBlagajnaBonova());
    lista::PostaviRed(gridStavki(), 0);
}

}  // namespace zorel
