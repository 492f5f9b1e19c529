/*
 * Builds report pieces by adding named objects at fixed coordinates to sections that the caller
 * passes in or that are created here. Zaglavlje and Potpisi fill one section and measure from the
 * page width, while TabelaProdajneVrednosti and SpecifikacijaPoreza create their own sections and
 * leave the ordinary columns to DodajTabelu. Object and formula names are the links between the
 * parts, so a name changed in one place must be changed wherever it is used.
 */
#include "stock/prenosnice/DeloviKalkulacije.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"

namespace zorel::kalkulacije {
namespace {
using namespace report;
Font f(double v, bool b = false) { return fontTabele(v, b); }
}  // namespace

void Zaglavlje(Sekcija& z, int sirina, const char* naslov, const char* imeNaslova) {
    z.tekst(s("txtNaziv"), 0, 0, 7000, 280, QString(), f(10, true));
    z.tekst(s("txtAdresa"), 0, 280, 7000, 260, QString(), f(9));
    z.tekst(s("txtLager"), 0, 560, 7000, 260, QString(), f(9));
    z.tekst(s("lblDatum"), sirina - 3100, 0, 1500, 220, s("Datum {tampe:"), f(8));
    z.tekst(s("txtDatum"), sirina - 1600, 0, 1600, 220, QString(), f(8));
    // The title box ends at sirina / 2 + 1000 (4300 to the left plus 5300 of width) and is
    // right-aligned, so its text stops 100 units before txtBroj whatever the length of the title.
    z.tekst(s(imeNaslova), sirina / 2 - 4300, 1000, 5300, 400, s(naslov), f(16, true)).poravnanje =
        Poravnanje::Desno;
    z.tekst(s("txtBroj"), sirina / 2 + 1100, 1000, 3000, 400, QString(), f(16, true));
}

void Potpisi(Sekcija& p, int sirina) {
    p.linija(s("linOdgovorno"), 500, 600, 4000, 600);
    p.tekst(s("lblOdgovorno"), 500, 620, 3500, 240, s("Odgovorno lice"), f(9)).poravnanje =
        Poravnanje::Centar;
    // Mirrors the left signature: the line is 3500 long and the caption under it is 3500 wide, so
    // the centred text sits under the middle of its line.
    p.linija(s("linSastavio"), sirina - 4000, 600, sirina - 500, 600);
    p.tekst(s("lblSastavio"), sirina - 4000, 620, 3500, 240, s("Sastavio"), f(9)).poravnanje =
        Poravnanje::Centar;
}

void TabelaProdajneVrednosti(Izvestaj& r, int sirina, const NasloviProdajneTabele& n) {
    r.formula(s("ProdVredBezPP"), [](const Kontekst& k) {
        const auto b = [&k](const char* ime) {
            return modStandardneFunkcije::DajBrojPolja(k.vrednost(s(ime)));
        };
        // For quantity 10, purchase price 50 and margin 80 the value without tax is 10 * 50 + 80 =
        // 580.
        return QVariant(b("KOLICINA") * b("PROS_CEN") + b("RUC"));
    });
    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 980);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 240);
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 380);
    u.linija(s("linUkupno"), 0, 20, sirina, 20);
    u.tekst(s("lblUkupno"), 400, 60, 3500, 260, s("U K U P N O :"), f(9, true));
    // Over the purchase price and value columns only (clear of "Koli~ina"), in a box above
    // theirs.
    constexpr int vrh = 250;
    // The box covers exactly the two purchase columns: it starts at 5900 and is 1050 + 1200 = 2250
    // wide, ending at 8150 where the margin column begins. Changing either column's width means
    // changing this box and its caption too.
    ph.okvir(s("boxPoFakturi"), 5900, 0, 2250, vrh);
    ph.tekst(s("lblPoFakturi"), 5910, 30, 2230, 220, s(n.nadCenom), f(6.5, true)).poravnanje =
        Poravnanje::Centar;
    // Each column starts where the one before it ends, up to 13600 + 1300 = 14900. The column at
    // 11150 has no field and only reserves its 1250 units; its heading, value and total are placed
    // by hand below because they come from a formula.
    DodajTabelu(
        r, ph, d, &u,
        {{{"Rbr", "", ""}, "RED_BR", 0, 450},
         {{"Naziv robe", "", ""}, "ROB_SIFRA", 450, 800, false, true, 4000},
         {{"", "", ""}, "ROB_NAZIV", 1250, 3200, false, true, 0, true},
         {{"Jm", "", ""}, "JM_OZNAKA", 4450, 500, false, true},
         {{"Koli~ina", "", ""}, "KOLICINA", 4950, 950},
         {{"", "Cena", ""}, "PROS_CEN", 5900, 1050, false, false, 0, false, vrh},
         {{"", "Vrednost", ""}, "NABAVNA_VREDNOST", 6950, 1200, true, false, 0, false, vrh},
         {{n.ruc[0], n.ruc[1], ""}, "RUC", 8150, 1100, true},
         {{"Poreska", "stopa", ""}, "POR_STOPA", 9250, 750},
         {{n.porez, "", ""}, "POREZ", 10000, 1150, true},
         {{"", "", ""}, "", 11150, 1250},
         {{n.prodCena[0], n.prodCena[1], ""}, "PROD_CENA", 12400, 1200},
         {{n.prodVrednost[0], n.prodVrednost[1], ""}, "PRODAJNA_VREDNOST", 13600, 1300, true}});
    Objekat& naslov =
        ph.tekst(s("txtProdVred"), 11160, 30, 1230, 660, s("Prod.vred bez PDV"), f(6.5, true));
    naslov.poravnanje = Poravnanje::Centar;
    naslov.mozeRasti = true;
    Objekat& vred = d.polje(s("fldProdVredBezPDV"), s("ProdVredBezPP"), 11170, 0, 1210, 230, f(8));
    vred.poravnanje = Poravnanje::Desno;
    vred.format = s("##,##0.00");
    // The total is registered under the name that the footer field below refers to, so the two
    // names have to stay equal.
    r.zbir(s("Suma_ProdVredBezPP"), s("ProdVredBezPP"));
    Objekat& suma = u.polje(s("fldProdVredBezPDVSum"), s("Suma_ProdVredBezPP"), 11170, 60, 1210,
                            260, f(8, true));
    suma.poravnanje = Poravnanje::Desno;
    suma.format = s("##,##0.00");
}

Izvestaj SpecifikacijaPoreza(const char* naslov, std::initializer_list<KolonaTabele> kolone) {
    Izvestaj r;
    Sekcija& n = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 300);
    n.tekst(s("txtNaslov"), 0, 0, 6000, 260, s(naslov), f(9, true));
    Sekcija& h = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeIzvestaja, 260);
    // One detail line is printed for each row of the data; the missing totals section is passed to
    // DodajTabelu as nullptr.
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 230);
    OpcijeTabele o;
    o.brojevi = false;
    o.visinaNaslova = 240;
    DodajTabelu(r, h, d, nullptr, kolone, o);
    return r;
}

}  // namespace zorel::kalkulacije
