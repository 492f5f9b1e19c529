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
    r.formula(s("ProdVredBezPP"), [](const Kontekst& k) {
        return QVariant(b(k, "KOLICINA") * b(k, "PROS_CEN") + b(k, "RUC"));
    });
    r.formula(s("GrupaPoreza"),
              [](const Kontekst& k) { return QVariant(b(k, "POREZ") > 0 ? 1 : 0); });
    r.formula(s("ProdCenBezPDV"), [](const Kontekst& k) {
        const double imenilac = 100 + b(k, "POR_STOPA");
        return imenilac == 0 ? QVariant() : QVariant(100 * b(k, "PROD_CENA") / imenilac);
    });

    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 2500);
    kalkulacije::Zaglavlje(z, sirina, "Kalkulacija cena br.", "txtNaslov");
    z.tekst(s("lblDatDok"), 0, 1600, 1700, 260, s("Datum knji`enja:"), fRptPrenosnica(9));
    z.tekst(s("txtDatDok"), 1750, 1600, 2500, 260, QString(), fRptPrenosnica(9, true));
    z.tekst(s("lblOsnov"), 0, 1900, 1700, 260, s("Osnov:"), fRptPrenosnica(9));
    z.tekst(s("txtOsnov"), 1750, 1900, sirina - 1750, 260, QString(), fRptPrenosnica(9, true))
        .mozeRasti = true;

    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 980);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 240);
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 380);
    u.linija(s("linUkupno"), 0, 20, sirina, 20);
    u.tekst(s("lblUkupno"), 400, 60, 3500, 260, s("U K U P N O :"), fRptPrenosnica(9, true));
    ph.tekst(s("lblPoFakturi"), 5100, 30, 2200, 220, s("Po fakturi dobavlja~a"),
             fRptPrenosnica(6.5, true))
        .poravnanje = Poravnanje::Centar;
    DodajTabelu(r, ph, d, &u,
                {{{"Rbr", "", ""}, "RED_BR", 0, 450},
                 {{"Naziv robe", "", ""}, "ROB_SIFRA", 450, 800, false, true, 4000},
                 {{"", "", ""}, "ROB_NAZIV", 1250, 3200, false, true, 0, true},
                 {{"Jm", "", ""}, "JM_OZNAKA", 4450, 500, false, true},
                 {{"Koli~ina", "", ""}, "KOLICINA", 4950, 950},
                 {{"", "Cena", ""}, "PROS_CEN", 5900, 1050},
                 {{"", "Vrednost", ""}, "NABAVNA_VREDNOST", 6950, 1200, true},
                 {{"RuC", "", ""}, "RUC", 8150, 1100, true},
                 {{"Poreska", "stopa", ""}, "POR_STOPA", 9250, 750},
                 {{"Iznos PDV", "", ""}, "POREZ", 10000, 1150, true},
                 {{"", "", ""}, "", 11150, 1250},
                 {{"Prodajna", "cena sa PDV", ""}, "PROD_CENA", 12400, 1200},
                 {{"Prodajna", "vrednost", ""}, "PRODAJNA_VREDNOST", 13600, 1300, true}});
    // The column of the value (or, hidden by default, the price) without tax.
    ph.tekst(s("txtProdVred"), 11160, 30, 1230, 660, s("Prod.vred bez PDV"),
             fRptPrenosnica(6.5, true))
        .poravnanje = Poravnanje::Centar;
    ph.objekat(s("txtProdVred"))->mozeRasti = true;
    Objekat& vred =
        d.polje(s("fldProdVredBezPDV"), s("ProdVredBezPP"), 11170, 0, 1210, 230, fRptPrenosnica(8));
    vred.poravnanje = Poravnanje::Desno;
    vred.format = s("##,##0.00");
    Objekat cena = vred;
    cena.ime = s("fldProdCenBezPDV");
    cena.izvor = s("ProdCenBezPDV");
    cena.vidljiv = false;
    d.objekti.push_back(cena);
    r.zbir(s("Suma_ProdVredBezPP"), s("ProdVredBezPP"));
    Objekat& suma = u.polje(s("fldProdVredBezPDVSum"), s("Suma_ProdVredBezPP"), 11170, 60, 1210,
                            260, fRptPrenosnica(8, true));
    suma.poravnanje = Poravnanje::Desno;
    suma.format = s("##,##0.00");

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
