/*
 * Prints the interest statement in two stages. napravi() builds the empty landscape form: header
 * block, column headings, one detail row and a footer with the total. Slozi() takes a fresh form,
 * writes the header texts into it by object name and lays it out over the calculation lines, and
 * Prikazi() passes the result on for display. The object names are the only link between the
 * stages, so a name changed in napravi() has to change in Slozi() too.
 */
#include "finance/kamate/rptObracunKamata.h"

#include "data/Tekst.h"
#include "finance/kartice/StampaKartice.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::rptObracunKamata {
namespace {

using namespace report;

Font fontRptObracunKamata(double velicina, bool podebljan = false) {
    return {.ime = s("ZurichCond"), .velicina = velicina, .podebljan = podebljan};
}

// One column of the statement. polje serves both as the record field to read and as the name of
// the detail object; gore and dole are the two heading lines, with dole empty when one is enough.
// A format that starts with '#' also marks the column as an amount, which napravi() aligns to the
// right.
struct Kolona {
    const char* polje;
    const char* gore;
    const char* dole;
    int sirina;
    const char* format;
};
// The columns in their order, left to right.
constexpr Kolona kKolone[] = {
    {"Sok_Red_Br", "Rbr", "", 500, ""},
    {"Sok_Opis", "Opis", "", 3500, ""},
    {"Sok_Od", "Od", "", 1000, "dd.MM.yy"},
    {"Sok_Do", "Do", "", 1000, "dd.MM.yy"},
    {"Sok_Stanje_Staro", "Prethodno", "stanje", 1400, "##,##0.00"},
    {"Sok_Uplata", "Promena/ ", "uplata", 1400, "##,##0.00"},
    {"Sok_Stanje_Novo", "Novo", "stanje", 1400, "##,##0.00"},
    {"Sok_Broj_Dana", "Broj", "dana", 700, ""},
    {"Sok_Kamatna_Stopa", "Kamatna ", "stopa", 1100, "##,##0.0000"},
    {"Sok_Konformna_Stopa", "Konformna", "stopa", 1400, "##,##0.00000000"},
    {"Sok_Kamata", "Obra~un", "kamata", 1400, "##,##0.000"},
};

}  // namespace

Izvestaj napravi() {
    Izvestaj r;
    r.strana.orijentacija = Orijentacija::Polozeno;
    r.poljaUYu = false;
    // The total is registered under the same name as the footer field further down; that shared
    // name is how the field gets the sum of Sok_Kamata.
    r.zbir(s("fldUkupno"), s("Sok_Kamata"));
    constexpr int kSirina = 15800;

    Sekcija& z = r.dodajSekciju(s("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 1900);
    z.tekst(s("txtNaziv"), 0, 0, 8000, 280, QString(), fontRptObracunKamata(11, true));
    z.tekst(s("txtAdresa"), 0, 280, 8000, 260, QString(), fontRptObracunKamata(9));
    z.tekst(s("txtDatum"), 11800, 0, 4000, 260, QString(), fontRptObracunKamata(9)).poravnanje =
        Poravnanje::Desno;
    z.tekst(s("lblNaslov"), 0, 700, 9000, 400, s("Obra~un kamata br."),
            fontRptObracunKamata(14, true));
    z.tekst(s("txtBroj"), 9000, 700, 3000, 400, QString(), fontRptObracunKamata(14, true));
    z.tekst(s("lblOsnov"), 0, 1150, 1200, 260, s("Osnov:"), fontRptObracunKamata(10));
    z.tekst(s("txtOsnov"), 1200, 1150, 8000, 260, QString(), fontRptObracunKamata(10, true));
    z.tekst(s("lblKupac"), 0, 1450, 1200, 260, s("Kupac:"), fontRptObracunKamata(10));
    z.tekst(s("txtKupac"), 1200, 1450, 8000, 260, QString(), fontRptObracunKamata(10, true));

    Sekcija& h = r.dodajSekciju(s("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 560);
    Sekcija& d = r.dodajSekciju(s("Detalji"), Oblast::Detalji, 260);
    // x is the left edge of the current column and grows by each width. After the loop it holds
    // the sum of all widths, 14800, which the footer uses to place the total.
    int x = 0;
    for (const Kolona& k : kKolone) {
        // Only the first character is tested. "##,##0.00" is an amount, while "dd.MM.yy" and the
        // empty format are not, so the row number and the day count stay on the left.
        const bool broj = *k.format == '#';
        // Builds one heading line under a name made of the prefix and the field, such as
        // "lbl1Sok_Od" and "lbl2Sok_Od", so the two lines of a column never share a name. The 40
        // units taken off the width leave a gap to the next column.
        const auto naslov = [&](const char* ime, const char* t, int y) {
            h.tekst(s(ime) + QLatin1String(k.polje), x, y, k.sirina - 40, 250, QLatin1String(t),
                    fontRptObracunKamata(8, true))
                .poravnanje = broj ? Poravnanje::Desno : Poravnanje::Levo;
        };
        naslov("lbl1", k.gore, 20);
        naslov("lbl2", k.dole, 270);
        Objekat& o = d.polje(QLatin1String(k.polje), QLatin1String(k.polje), x, 10, k.sirina - 40,
                             240, fontRptObracunKamata(8));
        o.format = QLatin1String(k.format);
        if (broj) o.poravnanje = Poravnanje::Desno;
        x += k.sirina;
    }
    h.linija(s("linNaslov"), 0, 540, kSirina, 540);

    Sekcija& f = r.dodajSekciju(s("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 1400);
    f.linija(s("linUkupno"), 0, 20, kSirina, 20);
    f.tekst(s("lblUkupno"), x - 3000, 80, 1500, 260, s("Ukupno:"), fontRptObracunKamata(9, true));
    // With x at 14800 the total starts at 13400 and is 1360 wide, exactly the place of the
    // Sok_Kamata cells above it. If the last column gets another width or another column is added
    // after it, these offsets must follow.
    Objekat& u = f.polje(s("fldUkupno"), s("fldUkupno"), x - 1400, 80, 1360, 260,
                         fontRptObracunKamata(9, true));
    u.format = s("##,##0.000");
    u.poravnanje = Poravnanje::Desno;
    f.tekst(s("lblObracunao"), 12000, 700, 2500, 260, s("Obra~unao"), fontRptObracunKamata(9))
        .poravnanje = Poravnanje::Centar;
    f.linija(s("linObracunao"), 12000, 1250, 14500, 1250);
    return r;
}

// Each call starts from a new layout, so no text is left over from an earlier statement. The
// lookup result is used without a check, so every name passed to tekst() must exist in napravi().
std::shared_ptr<StranicaModel> Slozi(const Zaglavlje& z, const RecordSet& stavke) {
    Izvestaj r = napravi();
    modStampa::UpisiFirmu(r);
    using StampaKartice::uYu;
    const auto tekst = [&](const char* ime, const QString& t) {
        r.objekat(QLatin1String(ime))->tekst = t;
    };
    // Reads the firm's texts back from the layout and converts them in place, so it has to come
    // after UpisiFirmu; before that both objects are still empty.
    for (const char* o : {"txtNaziv", "txtAdresa"}) tekst(o, uYu(r.objekat(s(o))->tekst));
    tekst("txtBroj", uYu(z.broj));
    tekst("txtKupac", uYu(z.kupac));
    tekst("txtOsnov", z.osnov);
    tekst("txtDatum", z.datum);
    return r.slozi(stavke);
}

void Prikazi(const Zaglavlje& z, const RecordSet& stavke) {
    Izv_Opsti::PrikaziIzvestaj(Slozi(z, stavke), modStampa::TrenutniStampac());
}

}  // namespace zorel::rptObracunKamata
