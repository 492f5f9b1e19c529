/*
 * Builds the landscape calculation report from one table of columns: a single loop derives the
 * heading boxes, the detail fields and the sums from each entry, so the three stay aligned. The
 * document's data go into text objects that are created empty and found by name. Primer makes a
 * one-line sample by running source rows through stampaIR::TabelaKalkulacije, whose result has the
 * fields the columns name.
 */
#include "sales/stampa/rptIzlaznaVLPKalkulacija.h"

#include "data/Tekst.h"
#include "sales/stampa/FormuleStampe.h"
#include "sales/stampa/KalkulacijaIR.h"

namespace zorel::rptIzlaznaVLPKalkulacija {
namespace {

using namespace report;
using stampaIR::formule::font;

const QString kIznosRptIzlaznaVLPKalkulacija = QStringLiteral("##,##0.00");

// A column: its heading lines, the field, its left edge and width, whether it is totalled.
struct KolonaRptIzlaznaVLPKalkulacija {
    // Up to three heading lines. An unused one is "" and never null, because napravi reads its
    // first character.
    const char* naslov[3];
    const char* polje;
    int levo, sirina;
    bool zbir;
};
// "Naziv robe" heads both the code and the name.
const KolonaRptIzlaznaVLPKalkulacija kKoloneRptIzlaznaVLPKalkulacija[] = {
    {{"Rbr", "", ""}, "RED_BR", 0, 400, false},
    {{"Naziv robe", "", ""}, "ROB_SIFRA", 400, 900, false},
    {{"", "", ""}, "ROB_NAZIV", 1300, 2400, false},
    {{"Jm", "", ""}, "JM_OZNAKA", 3700, 450, false},
    {{"Koli~ina", "", ""}, "KOLICINA", 4150, 850, true},
    {{"Nabavna", "Cena", ""}, "NAB_CENA", 5000, 950, false},
    {{"Nabavna", "Vrednost", ""}, "NABAVNA_VREDNOST", 5950, 1050, true},
    {{"Prodajna", "cena bez PDV", ""}, "PROD_CENA_BEZ_PDV", 7000, 1050, false},
    {{"Prodajna", "vrednost bez ", "PDV"}, "PROD_VREDNOST_BEZ_PDV", 8050, 1050, true},
    {{"Rabat", "", ""}, "RABAT", 9100, 600, false},
    {{"Iznos", "Rabata", ""}, "ZAV_TR", 9700, 950, true},
    {{"Prodajna ", "cena sa ", "rabatom"}, "NETO_CENA", 10650, 950, false},
    {{"Prodajna", "vrednost", "sa rabatom"}, "NETO_VREDNOST", 11600, 1050, true},
    {{"RUC", "", ""}, "RUC", 12650, 950, true},
    {{"Prodajna", "cena sa ", "PDV"}, "PROD_CENA", 13600, 950, false},
    {{"Prodajna", "vrednost sa PDV", ""}, "PROD_VREDNOST", 14550, 1150, true},
};
// The right edge of the last column, 14550 + 1150. Each column starts where the previous one ends,
// so changing one width means shifting all later edges and this number.
constexpr int kSirinaRptIzlaznaVLPKalkulacija = 15700;

// The three columns that hold text. They keep the default alignment and get no number format; the
// rest are treated as numbers.
bool tekstualna(const KolonaRptIzlaznaVLPKalkulacija& k) {
    const QString p = s(k.polje);
    return p == s("ROB_SIFRA") || p == s("ROB_NAZIV") || p == s("JM_OZNAKA");
}

}  // namespace

// Adds the sections first and then fills headings, details and totals together, column by column.
Izvestaj napravi() {
    Izvestaj r;
    r.poljaUYu = true;  // the line table holds print texts (7-bit), as the layout's own
    r.strana.orijentacija = Orijentacija::Polozeno;

    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 2380);
    z.tekst(s("txtNaziv"), 0, 0, 7000, 280, QString(), font(10, true));
    z.tekst(s("txtAdresa"), 0, 280, 7000, 260, QString(), font(9));
    z.tekst(s("txtLager"), 0, 560, 7000, 260, QString(), font(9));
    z.tekst(s("lblDatum"), 12600, 0, 1500, 220, s("Datum {tampe:"), font(8));
    z.tekst(s("txtDatum"), 14100, 0, 1600, 220, QString(), font(8));
    z.tekst(s("lblNaslov"), 4000, 1000, 4300, 400, s("Kalkulacija cena br."), font(16, true))
        .poravnanje = Poravnanje::Desno;
    z.tekst(s("txtBroj"), 8400, 1000, 3000, 400, QString(), font(16, true));
    z.tekst(s("lblDatDok"), 0, 1600, 1700, 260, s("Datum knji`enja:"), font(9));
    z.tekst(s("txtDatDok"), 1750, 1600, 2500, 260, QString(), font(9, true));
    z.tekst(s("lblOsnov"), 0, 1900, 1700, 260, s("Osnov:"), font(9));
    z.tekst(s("txtOsnov"), 1750, 1900, 13900, 260, QString(), font(9, true)).mozeRasti = true;

    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 960);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 240);
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 360);
    u.linija(s("linUkupno"), 0, 20, kSirinaRptIzlaznaVLPKalkulacija, 20);
    u.tekst(s("lblUkupno"), 400, 60, 3500, 260, s("U K U P N O :"), font(9, true));
    int i = 0;
    for (const KolonaRptIzlaznaVLPKalkulacija& k : kKoloneRptIzlaznaVLPKalkulacija) {
        // Numbers the objects from 1. After the increment i is already the index of the next
        // column, which the heading width below relies on.
        const QString n = QString::number(++i);
        const QString polje = s(k.polje);
        // The code's heading box spans the name too.
        const int sirinaNaslova = polje == s("ROB_SIFRA")
                                      ? kKoloneRptIzlaznaVLPKalkulacija[i].levo +
                                            kKoloneRptIzlaznaVLPKalkulacija[i].sirina - k.levo
                                      : k.sirina;
        // The name gets no boxes of its own, as the code's already cover it; the numbering skips 3
        // there.
        if (polje != s("ROB_NAZIV")) {
            ph.okvir(s("boxNaslov") + n, k.levo, 0, sirinaNaslova, 720);
            ph.okvir(s("boxBroj") + n, k.levo, 720, sirinaNaslova, 220);
        }
        // The lines start at 30, 250 and 470, inside the box of 720. Empty ones create no object,
        // so lblNaslov9_3 exists but lblNaslov1_2 does not.
        for (int red = 0; red < 3; ++red)
            if (*k.naslov[red])
                ph.tekst(s("lblNaslov") + n + u'_' + QString::number(red + 1), k.levo + 10,
                         30 + red * 220, sirinaNaslova - 20, 220, s(k.naslov[red]), font(6.5, true))
                    .poravnanje = Poravnanje::Centar;

        // Set in by 20 on both sides, so that neighbouring values do not touch.
        Objekat& o = d.polje(s("fld") + polje, polje, k.levo + 20, 0, k.sirina - 40, 230, font(8));
        if (polje == s("ROB_NAZIV")) o.mozeRasti = true;
        if (!tekstualna(k)) {
            o.poravnanje = Poravnanje::Desno;
            // The ordinal is a whole number, the quantity has its own format, and all other
            // numbers show two decimals.
            o.format = polje == s("RED_BR")     ? s("0")
                       : polje == s("KOLICINA") ? s(kFormatKolicine)
                                                : kIznosRptIzlaznaVLPKalkulacija;
        }
        // Only totalled columns go on from here, so anything meant for every column belongs above
        // this line. Unit prices and the discount rate have no sum, since adding them up would
        // mean nothing.
        if (!k.zbir) continue;
        const QString zbir = s("Suma_") + polje;
        // The sum is registered under the name the footer field reads, for example Suma_KOLICINA
        // over KOLICINA. The field repeats the column's left edge and width, which puts the total
        // right under its values.
        r.zbir(zbir, polje);
        Objekat& z2 =
            u.polje(s("fld") + zbir, zbir, k.levo + 20, 60, k.sirina - 40, 260, font(8, true));
        z2.poravnanje = Poravnanje::Desno;
        z2.format = polje == s("KOLICINA") ? s(kFormatKolicine) : kIznosRptIzlaznaVLPKalkulacija;
    }

    // A section of its own for the signatures, added last so that it follows the totals.
    Sekcija& p = r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 900);
    p.linija(s("linOdgovorno"), 1000, 600, 4500, 600);
    p.tekst(s("lblOdgovorno"), 1000, 620, 3500, 240, s("Odgovorno lice"), font(9)).poravnanje =
        Poravnanje::Centar;
    p.linija(s("linSastavio"), 11000, 600, 14500, 600);
    p.tekst(s("lblSastavio"), 11000, 620, 3500, 240, s("Sastavio"), font(9)).poravnanje =
        Poravnanje::Centar;
    return r;
}

RecordSet Primer() {
    RecordSet st = RecordSet::napravi({{s("Rob_Sifra"), AdoTip::adVarChar, 25},
                                       {s("Rob_NAZIV"), AdoTip::adVarChar, 250},
                                       {s("Jm_Oznaka"), AdoTip::adVarChar, 15},
                                       {s("Sir_Kolicina"), AdoTip::adDouble, 8},
                                       {s("Sir_Cena"), AdoTip::adDouble, 8},
                                       {s("Sir_Rabat"), AdoTip::adDouble, 8},
                                       {s("Sir_Pros_Cen"), AdoTip::adDouble, 8},
                                       {s("Por_Stopa"), AdoTip::adDouble, 8}});
    // Values go by position, in the order of the fields above: 10 pieces, a price of 100, a
    // discount of 10, Sir_Pros_Cen 70 and a rate of 20. A field inserted above needs its value at
    // the same place here.
    st.dodajRed({s("A1"), s("Vijak M8"), s("kom"), 10.0, 100.0, 10.0, 70.0, 20.0});
    // Loading is closed before the table is handed on to be calculated.
    st.zavrsiUcitavanje();
    return stampaIR::TabelaKalkulacije(st, true);
}

}  // namespace zorel::rptIzlaznaVLPKalkulacija
