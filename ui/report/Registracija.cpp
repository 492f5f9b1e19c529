/*
 * Connects the general parts of the program with the printing code at start-up. Registruj hands
 * over functions that are called later: the list print and the single print of the registers, the
 * firm's footer and the translation of a layout. It also enters rptLista among the known layouts.
 * It has to run before the first print that relies on these.
 */
#include "ui/report/Registracija.h"

#include "core/glavni/UslugeGlavnog.h"
#include "ui/forma/Registar.h"
#include "ui/report/PrevodIzvestaja.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/modStampa.h"
#include "ui/report/rptLista.h"

namespace zorel::ui::report {
namespace {

// Two rows of text in every data field.
RecordSet primerListe() {
    QVector<PoljeDefinicija> polja;
    for (int i = 1; i <= rptLista::kPoljaPodataka; ++i)
        polja.push_back({QStringLiteral("Polje_%1").arg(i), AdoTip::adVarWChar, 100});
    RecordSet rs = RecordSet::napravi(polja);
    for (int r = 1; r <= 2; ++r) {
        QVector<QVariant> red;
        // The value is the row number times the column number, as text: row 2 has "6" in Polje_3,
        // so a value in the wrong place shows.
        for (int i = 1; i <= rptLista::kPoljaPodataka; ++i) red.push_back(QString::number(r * i));
        rs.dodajRed(red);
    }
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

// The registers' "Stampa" prints the rows they show.
void Registruj() {
    Registar::postaviStampu([](const Registar::IzlazListe& l) {
        RecordSet redovi = l.redovi;
        modStampa::StampajListu(redovi, l.kolone, l.naslov, l.labele, l.sume);
    });
    // The single print: the header row's columns with values above its items, in the viewer.
    Registar::postaviStampuJednog([](const Registar::IzlazJednog& j) {
        RecordSet stavke = j.stavke;
        modStampa::NapuniLabeleFiltera(j.zaglavlje, stavke, j.koloneZaglavlja, j.koloneStavki,
                                       j.naslov, j.sume, QString(), true, QString(),
                                       QStringLiteral("x"), QStringLiteral("x"), false,
                                       QStringLiteral("x"), 2, true, QStringLiteral("x"));
    });
    // rptLista brings its own rows because those derived from a layout hold numbers, while its
    // data fields are texts.
    zorel::report::registrujIzvestaj(
        {QStringLiteral("rptLista"), &rptLista::napravi, &primerListe});
    glavni::postaviPodnozjeFirme(&modStampa::PostaviPodnozjeFirme);
    // Not bilingual and without a font of its own, so PrevediIzvestaj picks the font by language.
    modStampa::postaviPrevodIzvestaja([](zorel::report::Izvestaj& izvestaj, int jzId) {
        modMultiKulti::PrevediIzvestaj(izvestaj, jzId, false, QString());
    });
}

}  // namespace zorel::ui::report
