#include "stock/prenosnice/DeloviKalkulacije.h"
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
    z.tekst(s(imeNaslova), sirina / 2 - 4300, 1000, 5300, 400, s(naslov), f(16, true)).poravnanje =
        Poravnanje::Desno;
    z.tekst(s("txtBroj"), sirina / 2 + 1100, 1000, 3000, 400, QString(), f(16, true));
}

void Potpisi(Sekcija& p, int sirina) {
    p.linija(s("linOdgovorno"), 500, 600, 4000, 600);
    p.tekst(s("lblOdgovorno"), 500, 620, 3500, 240, s("Odgovorno lice"), f(9)).poravnanje =
        Poravnanje::Centar;
    p.linija(s("linSastavio"), sirina - 4000, 600, sirina - 500, 600);
    p.tekst(s("lblSastavio"), sirina - 4000, 620, 3500, 240, s("Sastavio"), f(9)).poravnanje =
        Poravnanje::Centar;
}

Izvestaj SpecifikacijaPoreza(const char* naslov, std::initializer_list<KolonaTabele> kolone) {
    Izvestaj r;
    Sekcija& n = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 300);
    n.tekst(s("txtNaslov"), 0, 0, 6000, 260, s(naslov), f(9, true));
    Sekcija& h = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeIzvestaja, 260);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 230);
    OpcijeTabele o;
    o.brojevi = false;
    o.visinaNaslova = 240;
    DodajTabelu(r, h, d, nullptr, kolone, o);
    return r;
}

}  // namespace zorel::kalkulacije
