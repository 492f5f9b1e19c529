/*
 * Builds the layout of the price calculation: formulas first, then the header, the table of lines
 * and the footers, largely from the shared parts in kalkulacije. izgled produces the design,
 * napravi adds the firm to it, and registruj hands the design with a sample line to the report
 * registry. PoljaLinije fixes the field order that the sample relies on.
 */
#include "stock/prenosnice/rptPrenosnica.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "stock/prenosnice/DeloviKalkulacije.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/TabelaIzvestaja.h"
#include "ui/report/modStampa.h"

namespace zorel::rptPrenosnica {
namespace {

using namespace report;

Font fRptPrenosnica(double v, bool b = false) { return fontTabele(v, b); }
double b(const Kontekst& k, const char* ime) {
    return modStandardneFunkcije::DajBrojPolja(k.vrednost(s(ime)));
}

// The two numbers of a column are its left edge and its width, and the columns adjoin: 0 + 3500 =
// 3500, 3500 + 800 = 4300, 4300 + 1500 = 5800. Widening one means moving those after it.
Izvestaj porezi() {
    return kalkulacije::SpecifikacijaPoreza("Specifikacija poreza:",
                                            {{{"Opis", "", ""}, "Por_Opis", 0, 3500, false, true},
                                             {{"Stopa", "", ""}, "Por_Stopa", 3500, 800},
                                             {{"Osnovica", "", ""}, "Osnovica", 4300, 1500},
                                             {{"Iznos", "", ""}, "Iznos", 5800, 1500}});
}

// A line as the calculations deliver them.
RecordSet primerPrenosnice() {
    RecordSet rs = RecordSet::napravi(PoljaLinije());
    // The values follow PoljaLinije by position and agree with each other: 2.5 x 100.25 gives
    // 250.63, plus margin 50.12 is 300.75, plus 20 percent tax 60.15 is 360.90, which is 144.36 a
    // unit.
    rs.dodajRed({1, s("00012"), s("Vijak M8"), s("kom"), 2.5, 100.25, 250.63, 50.12, 20.0, 60.15,
                 144.36, 360.9});
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

Izvestaj izgled() {
    Izvestaj r;
    r.poljaUYu = true;  // the lines hold print texts (7-bit)
    r.strana.orijentacija = Orijentacija::Polozeno;
    const int sirina = 15700;
    // The record set's purchase price column feeds the layout's PROS_CEN: Pros_Cena as the
    // calculations deliver it, else a column of the field's own name.
    r.formula(s("PROS_CEN"), [](const Kontekst& k) {
        const QVariant v = k.vrednostAkoPostoji(s("Pros_Cena"));
        return v.isValid() ? v : k.vrednost(s("PROS_CEN"));
    });
    // Splits the lines into those with tax above zero (1) and the rest (0).
    r.formula(s("GrupaPoreza"),
              [](const Kontekst& k) { return QVariant(b(k, "POREZ") > 0 ? 1 : 0); });
    r.formula(s("ProdCenBezPDV"), [](const Kontekst& k) {
        // Takes the tax out of the selling price: 100 x 144.36 / 120 = 120.30. A rate of -100
        // would make the divisor zero, so the formula then returns an empty value.
        const double imenilac = 100 + b(k, "POR_STOPA");
        return imenilac == 0 ? QVariant() : QVariant(100 * b(k, "PROD_CENA") / imenilac);
    });

    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 2500);
    kalkulacije::Zaglavlje(z, sirina, "Kalkulacija cena br.", "txtNaslov");
    z.tekst(s("lblDatDok"), 0, 1600, 1700, 260, s("Datum knji`enja:"), fRptPrenosnica(9));
    // Created without text; whoever prints the report fills this field and txtOsnov by their
    // names, so the names must stay.
    z.tekst(s("txtDatDok"), 1750, 1600, 2500, 260, QString(), fRptPrenosnica(9, true));
    z.tekst(s("lblOsnov"), 0, 1900, 1700, 260, s("Osnov:"), fRptPrenosnica(9));
    // The basis may be longer than one line, so the field is allowed to grow.
    z.tekst(s("txtOsnov"), 1750, 1900, sirina - 1750, 260, QString(), fRptPrenosnica(9, true))
        .mozeRasti = true;

    // Has to come before the copy below, which looks up fldProdVredBezPDV and Section3 by name and
    // uses both results without a null check.
    kalkulacije::TabelaProdajneVrednosti(r, sirina,
                                         {"Po fakturi dobavlja~a",
                                          {"RuC", ""},
                                          "Iznos PDV",
                                          {"Prodajna", "cena sa PDV"},
                                          {"Prodajna", "vrednost"}});
    // Hidden by default: the price without tax in place of the value.
    Objekat cena = *r.objekat(s("fldProdVredBezPDV"));
    // The copy keeps the position and format of fldProdVredBezPDV. Both fields occupy the same
    // place, so a caller that shows one must hide the other or they print over each other.
    cena.ime = s("fldProdCenBezPDV");
    cena.izvor = s("ProdCenBezPDV");
    cena.vidljiv = false;
    r.sekcija(s("Section3"))->objekti.push_back(cena);

    // The tax breakdown precedes the signatures because the report footers are added in that
    // order.
    Sekcija& p = r.dodajSekciju(s("secPorezi"), Oblast::PodnozjeIzvestaja, 300);
    p.podizvestaj(s("Subreport1"), 0, 200, porezi());
    kalkulacije::Potpisi(r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 900), sirina);
    r.dodajSekciju(s("Section5"), Oblast::PodnozjeStrane, 0);
    return r;
}

Izvestaj napravi() {
    Izvestaj r = izgled();
    modStampa::UpisiFirmu(r);
    return r;
}

// The sample line fills these twelve fields by position, so a field inserted or moved here must be
// matched there.
QVector<PoljeDefinicija> PoljaLinije() {
    using namespace AdoTip;
    return {{s("Red_Br"), adInteger, 4},          {s("Rob_Sifra"), adVarWChar, 5},
            {s("Rob_Naziv"), adVarWChar, 250},    {s("JM_Oznaka"), adVarWChar, 15},
            {s("Kolicina"), adDouble, 8},         {s("Pros_Cena"), adDouble, 8},
            {s("Nabavna_Vrednost"), adDouble, 8}, {s("RuC"), adDouble, 8},
            {s("Por_Stopa"), adDouble, 8},        {s("Porez"), adDouble, 8},
            {s("Prod_Cena"), adDouble, 8},        {s("Prodajna_Vrednost"), adDouble, 8}};
}

void registruj() { registrujIzvestaj({s("rptPrenosnica"), izgled, primerPrenosnice}); }

}  // namespace zorel::rptPrenosnica
