/*
 * Builds the printed stock card as a report definition from two column tables and lays it out over
 * a card recordset. napravi appends the selling-price table to the average-price one when prodajne
 * is set, adds up the widths, then walks the columns once so that header, detail and total objects
 * share the same running x. Slozi lets modStampa write the firm's data into that definition before
 * the pages are made, and Prikazi passes the pages to the viewer. Nothing is kept between calls.
 */
#include "stock/kartica/rptKartica.h"

#include "core/modStandardneFunkcije.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::rptKartica {
namespace {

#define S QStringLiteral

using namespace report;

Font font(double velicina, bool podebljan = false) {
    return {.ime = S("Arial"), .velicina = velicina, .podebljan = podebljan};
}

// One row drives everything printed for a column. polje is both the field read and the stem of the
// object names, so Kol_Ul gives lblKol_Ul, fldKol_Ul and Suma_Kol_Ul; an empty dole leaves a
// one-line heading.
struct Kolona {
    const char* polje;
    const char* gore;
    const char* dole;
    int sirina;
    const char* format;
    // Set where a total over the rows makes sense; prices, the balance and the net values carry
    // none.
    bool zbir;
};

// The average-price columns, then the selling-price ones of rptKarticaPROD.
const Kolona kNabavne[] = {
    {"Red_Br", "Rbr", "", 500, "", false},
    {"Datum", "Datum", "", 850, "dd.MM.yy", false},
    {"Dnev_Opis", "Opis promene", "", 2300, "", false},
    {"Kol_Ul", "Ulazna", "količina", 950, "##,##0.00", true},
    {"Kol_Izl", "Izlazna", "količina", 950, "##,##0.00", true},
    {"Stanje", "Stanje", "", 950, "##,##0.000", false},
    {"Rob_Jm", "Jm", "", 450, "", false},
    {"Pros_Cen", "Pros.", "cena", 1000, "##,##0.0000", false},
    {"Nab_Vred_Ul", "Ulazna", "vrednost", 1100, "##,##0.00", true},
    {"Nab_Vred_Izl", "Izlazna", "vrednost", 1100, "##,##0.00", true},
    {"Nab_Vred", "Vrednost", "", 1100, "##,##0.00", false},
};
const Kolona kProdajne[] = {
    {"Prod_Cen", "Prod.", "cena", 1000, "##,##0.00", false},
    {"Prod_Vred_Ul", "Ulazna prod.", "vrednost", 1150, "##,##0.00", true},
    {"Prod_Vred_Izl", "Izlazna prod.", "vrednost", 1150, "##,##0.00", true},
    {"Prod_Vred", "Prodajna", "vrednost", 1150, "##,##0.00", false},
};

}  // namespace

QString tekstRobe(const Postavke& p) {
    QString t = p.prodajne ? S("Robna kartica: ") + p.sifra + S(" ") + p.naziv
                           : S("Robna kartica:  ") + p.sifra + S(":") + p.naziv;
    if (!p.staraSifra.isEmpty()) t += S(" (") + p.staraSifra + S(")");
    return t;
}

Izvestaj napravi(const Postavke& p) {
    Izvestaj r;
    // Every text here is Unicode already.
    r.tekstoviUYu = false;
    r.poljaUYu = false;
    r.strana.orijentacija = p.prodajne ? Orijentacija::Polozeno : Orijentacija::Uspravno;
    std::vector<Kolona> kolone(std::begin(kNabavne), std::end(kNabavne));
    if (p.prodajne) kolone.insert(kolone.end(), std::begin(kProdajne), std::end(kProdajne));
    // 11250 for the average-price card and 15700 with the selling-price columns. The print date,
    // the page number and the rules are placed from this sum, so a changed column width moves them
    // along.
    int sirina = 0;
    for (const Kolona& k : kolone) sirina += k.sirina;

    Sekcija& z = r.dodajSekciju(S("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 1300);
    // Left blank, like txtAdresa below: Postavke carries no firm data, and Slozi calls UpisiFirmu
    // on the finished definition.
    z.tekst(S("txtNaziv"), 0, 0, 7000, 260, QString(), font(10, true));
    z.tekst(S("txtAdresa"), 0, 260, 7000, 260, QString(), font(10));
    z.tekst(S("lblDatum"), sirina - 3000, 0, 1500, 260, S("Datum štampe:"), font(9));
    z.polje(S("fldDatum"), Izvor::DatumStampe, sirina - 1500, 0, 1500, 260, font(9)).format =
        S("dd.MM.yyyy");
    z.tekst(S("txtRoba"), 0, 650, sirina, 300, tekstRobe(p), font(11, true));
    z.tekst(S("txtLager"), 0, 960, sirina, 300, p.prodajne ? S("Lager: ") + p.lager : p.lager,
            font(10, true));

    Sekcija& zs = r.dodajSekciju(S("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 530);
    Sekcija& d = r.dodajSekciju(S("Detalji"), Oblast::Detalji, 230);
    Sekcija& pi = r.dodajSekciju(S("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 320);
    pi.linija(S("linUkupno"), 0, 10, sirina, 10);
    pi.tekst(S("lblUkupno"), 0, 40, 2000, 250, S("Ukupno:"), font(8, true));
    int x = 0;
    for (const Kolona& k : kolone) {
        const QString polje = QLatin1String(k.polje);
        // A format that begins with # marks a number and right-aligns heading and value; the date
        // format and the empty one, whose first character is the terminator, stay at the default
        // alignment.
        const bool broj = *k.format == '#';
        Objekat& g = zs.tekst(S("lbl") + polje, x, 0, k.sirina - 40, 250, QString::fromUtf8(k.gore),
                              font(8, true));
        if (*k.dole) {
            Objekat& dd = zs.tekst(S("lbl") + polje + S("2"), x, 250, k.sirina - 40, 250,
                                   QString::fromUtf8(k.dole), font(8, true));
            if (broj) dd.poravnanje = Poravnanje::Desno;
        }
        Objekat& f = d.polje(S("fld") + polje, polje, x, 0, k.sirina - 40, 220, font(8));
        f.format = QLatin1String(k.format);
        if (broj) g.poravnanje = f.poravnanje = Poravnanje::Desno;
        if (k.zbir) {
            // The footer field finds the total by this name, so both must be built from the same
            // stem.
            r.zbir(S("Suma_") + polje, polje);
            Objekat& s = pi.polje(S("fldSuma_") + polje, S("Suma_") + polje, x, 40, k.sirina - 40,
                                  250, font(8, true));
            s.format = f.format;
            s.poravnanje = Poravnanje::Desno;
        }
        // Moves on by the full width while objects are 40 narrower, which leaves the gap between
        // columns. Kol_Ul, for example, starts at 500 + 850 + 2300 = 3650.
        x += k.sirina;
    }
    zs.linija(S("linZaglavlje"), 0, 520, sirina, 520);

    Sekcija& ps = r.dodajSekciju(S("PodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    ps.tekst(S("lblStr"), sirina - 1100, 20, 500, 250, S("str."), font(8));
    ps.polje(S("fldStrana"), Izvor::Strana, sirina - 600, 20, 600, 250, font(8));
    return r;
}

std::shared_ptr<StranicaModel> Slozi(const Postavke& p, const RecordSet& kartica) {
    Izvestaj r = napravi(p);
    modStampa::UpisiFirmu(r);
    return r.slozi(kartica);
}

void Prikazi(const Postavke& p, const RecordSet& kartica) {
    Izv_Opsti::PrikaziIzvestaj(Slozi(p, kartica), modStampa::TrenutniStampac());
}

}  // namespace zorel::rptKartica

#undef S
