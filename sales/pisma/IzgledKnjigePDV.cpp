/*
 * Builds the parts common to both VAT books on a report. A column total takes three calls: iznos
 * formats the cell and registers the sum under "Suma_" plus p, ukupno opens the report footer, and
 * zbir places the field that shows the sum, so p has to be the same in iznos and zbir. zavrsi adds
 * the page footer and then the firm's data.
 */
#include "sales/pisma/IzgledKnjigePDV.h"

#include "data/Tekst.h"
#include "ui/report/modStampa.h"

namespace zorel::knjigaPDV {

using namespace report;

namespace {
const QString kIznosKnjige = QStringLiteral("##,##0.00");
}  // namespace

const Fontovi& fontovi() {
    static const Fontovi f{{s("Arial"), 5}, {s("Arial"), 7}, {s("Arial"), 7, true}};
    return f;
}

void naslov(Sekcija& z, const QString& tekst, int sirina) {
    const Fontovi& f = fontovi();
    // Name and address are created empty; zavrsi has the firm's data filled in.
    z.tekst(s("txtNaziv"), 0, 0, 5000, 240, QString(), f.podebljan);
    z.tekst(s("txtAdresa"), 0, 250, 5000, 240, QString(), f.obican);
    // Both positions count back from the right end: at a width of 15225 the caption starts at
    // 12500 and the date at 13850, ending 75 short of the edge.
    z.tekst(s("lblDatumStampe"), sirina - 2725, 0, 1300, 240, s("Datum {tampe:"), f.obican);
    z.polje(s("fldDatumStampe"), Izvor::DatumStampe, sirina - 1375, 0, 1300, 240, f.obican);
    z.tekst(s("txtNaslov"), 0, 500, sirina, 320, tekst, {s("Arial"), 11, true}).poravnanje =
        Poravnanje::Centar;
    z.tekst(s("txtInostrani"), 0, 850, sirina, 220, s("Dobavlja~"), f.obican).poravnanje =
        Poravnanje::Centar;
}

Sekcija& detalji(Izvestaj& r) {
    Sekcija& d = r.dodajSekciju(s("Detalji"), Oblast::Detalji, 240);
    d.linija(s("linRed"), 0, 0, kKraj, 0).debljina = 5;
    d.polje(s("fldRbr"), Izvor::RedniBroj, 0, 10, 270, 220, fontovi().obican);
    return d;
}

void iznos(Izvestaj& r, Objekat& o, const QString& p) {
    o.format = kIznosKnjige;
    o.poravnanje = Poravnanje::Desno;
    r.zbir(s("Suma_") + p, p);
}

Sekcija& ukupno(Izvestaj& r, int levo) {
    Sekcija& pi = r.dodajSekciju(s("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 560);
    pi.linija(s("linUkupno"), 0, 10, kKraj, 10);
    pi.tekst(s("lblSveUkupno"), levo, 60, 2000, 240, s("Sve ukupno:"), fontovi().podebljan);
    return pi;
}

void zbir(Sekcija& pi, const QString& p, int levo, int sirina, int red) {
    Objekat& o = pi.polje(s("fldSuma") + p, s("Suma_") + p, levo, red == 1 ? 60 : 300, sirina, 220,
                          fontovi().podebljan);
    o.format = kIznosKnjige;
    o.poravnanje = Poravnanje::Desno;
}

void zavrsi(Izvestaj& r) {
    Sekcija& ps = r.dodajSekciju(s("PodnozjeStrane"), Oblast::PodnozjeStrane, 260);
    ps.tekst(s("lblStr"), 14300, 20, 400, 220, s("str."), fontovi().obican);
    ps.polje(s("fldStrana"), Izvor::Strana, 14700, 20, 500, 220, fontovi().obican);
    modStampa::UpisiFirmu(r);
}

}  // namespace zorel::knjigaPDV
