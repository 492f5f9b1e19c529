/*
 * Builds three printed layouts for depreciation calculations out of column tables, where one table
 * row supplies a column's heading, its detail field and, for money columns, its totals. Helpers
 * walk a table from left to right by adding up widths, so headings, values and totals stay aligned
 * as long as they are given the same table. Each report function creates its sections and objects
 * first and applies the caller's texts and the firm's data last, because texts are matched to
 * objects by name. Registration hands out the same functions with empty settings.
 */
#include "assets/obracun/rptOSObracun.h"

#include "ui/report/RegistarIzvestaja.h"

namespace zorel::assets {

using namespace report;

namespace {

// Works on string literals only, not on variables, which is why the char pointers from the tables
// go through QLatin1String instead. It is undefined again at the end of the file.
#define S QStringLiteral

// One printed column. The field name is also the stem of the object names: Os_Naziv gives
// lblOs_Naziv, lblOs_Naziv2 and fldOs_Naziv, so a field may occur once per table. The format also
// decides behaviour: a leading # right-aligns the column, and exactly "##,##0.00" makes it
// eligible for totals.
struct KolonaStampeObracuna {
    const char* polje;
    const char* naslov1;
    const char* naslov2;
    int sirina;
    const char* format;
};

// The widths add up to 10650, which becomes the length of the rules under the headings and above
// the totals. The quantity's "#,##0" right-aligns it but keeps it out of the totals.
const KolonaStampeObracuna kKoloneObracuna[] = {
    {"Os_Inventarni_Broj", "Inventar.", "broj", 1100, ""},
    {"Os_Naziv", "Osnovno sredstvo", "", 2900, ""},
    {"Soos_Kolicina", "Koli~ina", "", 750, "#,##0"},
    {"Soos_Nabavna_Vrednost", "Nabavna", "vrednost", 1300, "##,##0.00"},
    {"Soos_Otpisana_Vrednost", "Otpisana", "vrednost", 1300, "##,##0.00"},
    {"Soos_Amortizacija", "Amortizacija", "", 1300, "##,##0.00"},
    {"Soos_Stopa", "Stopa", "", 700, "##,##0.00"},
    {"Soos_Sadasnja_Vrednost", "Sada{nja", "vrednost", 1300, "##,##0.00"},
};

// The widths add up to 10700, the same width as the centred titles of the report that uses this
// table; change them together or the titles sit off centre.
const KolonaStampeObracuna kKolonePeriodicne[] = {
    {"Oj_Sifra", "[ifra OJ", "", 1100, ""},
    {"Oj_Naziv", "Naziv OJ", "", 3300, ""},
    {"Nabavna_Vrednost", "Nabavna vrednost", "", 1600, "##,##0.00"},
    {"Otpisana_Vrednost", "Otpisana vrednost", "", 1600, "##,##0.00"},
    {"Amortizacija", "Amortizacija", "", 1500, "##,##0.00"},
    {"Trenutna_Vrednost", "Vrednost nakon ", "obra~una", 1600, "##,##0.00"},
};

// An empty format, as text columns have, gives false and leaves the default alignment.
bool jeIznosObracuna(const KolonaStampeObracuna& k) {
    return QLatin1String(k.format).startsWith(u'#');
}

// The columns' headings in `zs` and fields in `d`; the width they take.
int koloneObracuna(Sekcija& zs, Sekcija& d, std::span<const KolonaStampeObracuna> kk,
                   const Font& naslov, const Font& f) {
    // Left edge of the current column. In kKoloneObracuna the second column starts at 1100 and the
    // third at 1100 + 2900 = 4000; the 40 taken off each object's width is the gap to its
    // neighbour.
    int x = 0;
    for (const KolonaStampeObracuna& k : kk) {
        const QString ime = QLatin1String(k.polje);
        // n1 is still written to after n2 has been added to the same section, so this relies on
        // Sekcija keeping earlier references valid while it grows.
        Objekat& n1 =
            zs.tekst(S("lbl") + ime, x, 20, k.sirina - 40, 240, QLatin1String(k.naslov1), naslov);
        Objekat& n2 = zs.tekst(S("lbl") + ime + S("2"), x, 260, k.sirina - 40, 240,
                               QLatin1String(k.naslov2), naslov);
        Objekat& p = d.polje(S("fld") + ime, ime, x, 0, k.sirina - 40, 220, f);
        p.format = QLatin1String(k.format);
        if (jeIznosObracuna(k)) n1.poravnanje = n2.poravnanje = p.poravnanje = Poravnanje::Desno;
        x += k.sirina;
    }
    // The second heading row ends at 260 + 240 = 500, so the rule at 510 just fits the section
    // height of 520 that the callers use.
    zs.linija(S("linZaglavlje"), 0, 510, x, 510);
    return x;
}

// The totals of the amount columns in `s` under their columns (scope and group as given).
void zbiroviObracuna(Izvestaj& r, Sekcija& s, std::span<const KolonaStampeObracuna> kk,
                     const char* prefiks, Opseg opseg, int grupa, const Font& f) {
    int x = 0;
    for (const KolonaStampeObracuna& k : kk) {
        // The whole format must match, not just its first character, so "#,##0" is aligned like an
        // amount yet gets no total.
        if (jeIznosObracuna(k) && QLatin1String(k.format) == QLatin1String("##,##0.00")) {
            const QString ime = QLatin1String(prefiks) + QLatin1String(k.polje);
            // The total is registered under prefix plus field name, and the field below prints it
            // by that name. The prefix keeps two totals of one column apart, such as
            // Konto_Amortizacija and Ukupno_Amortizacija in the grouped report.
            r.zbir(ime, QLatin1String(k.polje), Operacija::Suma, opseg, grupa);
            Objekat& o = s.polje(S("fld") + ime, ime, x, 40, k.sirina - 40, 240, f);
            o.format = QLatin1String(k.format);
            o.poravnanje = Poravnanje::Desno;
        }
        // Advances for skipped columns too; otherwise the first total of kKoloneObracuna would be
        // placed at 0 instead of 4750, under its column.
        x += k.sirina;
    }
}

const Font kObicanObracuna{S("Arial"), 8};
const Font kPodebljanObracuna{S("Arial"), 8, true};

// The report named `ime` with its header section (the firm heading in it) `visina` high.
Sekcija& zaglavljeObracuna(Izvestaj& r, const char* ime, int visina) {
    // The returned section belongs to the report, so it may be used only while that report exists.
    r.ime = QLatin1String(ime);
    Sekcija& zi = r.dodajSekciju(S("Section1"), Oblast::ZaglavljeIzvestaja, visina);
    ledger::izvestaji::DodajZaglavljeFirme(zi, 0);
    return zi;
}

// The page heading and detail sections with the columns; the width they take.
int sekcijeKolona(Izvestaj& r, std::span<const KolonaStampeObracuna> kk) {
    // Fits ungrouped layouts only, since nothing can be placed between the two sections; the
    // report by account creates its own.
    Sekcija& zs = r.dodajSekciju(S("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 520);
    Sekcija& d = r.dodajSekciju(S("Detalji"), Oblast::Detalji, 230);
    return koloneObracuna(zs, d, kk, kPodebljanObracuna, kObicanObracuna);
}

// The page footer: `str` and the page number.
void podnozjeStraneObracuna(Izvestaj& r, const QString& str) {
    Sekcija& ps = r.dodajSekciju(S("PodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    ps.tekst(S("lblStr"), 9700, 40, 500, 240, str, kObicanObracuna);
    ps.polje(S("fldStrana"), Izvor::Strana, 10200, 40, 600, 240, kObicanObracuna);
}

// Must run after all objects have been created. A name that the layout lacks is skipped silently,
// and a given text replaces the whole default caption, not a part of it.
void tekstoviObracuna(Izvestaj& r, const PostavkeObracuna& p) {
    for (const auto& [ime, tekst] : p.tekstovi)
        if (Objekat* o = r.objekatAkoPostoji(ime)) o->tekst = tekst;
    ledger::izvestaji::PopuniZaglavljeFirme(r, p.firma);
}

}  // namespace

Izvestaj rptOSObracun(const PostavkeObracuna& p) {
    Izvestaj r;
    const Font& obican = kObicanObracuna;
    const Font& podebljan = kPodebljanObracuna;
    Sekcija& zi = zaglavljeObracuna(r, "rptOSObracun", 1900);
    // Right-aligned up to 7400, with txtBroj starting at 7500, so title and number read as one
    // line.
    zi.tekst(S("txtNaslov"), 0, 650, 7400, 360, S("Obra~un amortizacije po MRS br."),
             {S("Arial"), 12, true})
        .poravnanje = Poravnanje::Desno;
    zi.tekst(S("txtBroj"), 7500, 650, 3000, 360, QString(), {S("Arial"), 12, true});
    zi.tekst(S("lblDatum"), 0, 1150, 1700, 240, S("Datum obra~una:"), obican);
    zi.tekst(S("txtDatum"), 1700, 1150, 2500, 240, QString(), podebljan);
    zi.tekst(S("lblMesec"), 0, 1450, 1700, 240, S("Mesec obra~una:"), obican);
    zi.tekst(S("txtMesec"), 1700, 1450, 2500, 240, QString(), podebljan);
    const int sirina = sekcijeKolona(r, kKoloneObracuna);
    Sekcija& pi = r.dodajSekciju(S("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 1100);
    pi.linija(S("linUkupno"), 0, 20, sirina, 20);
    // With the scope of the whole report there is no group to name, hence -1.
    zbiroviObracuna(r, pi, kKoloneObracuna, "Ukupno_", Opseg::Izvestaj, -1, podebljan);
    pi.tekst(S("lblOdgovorno"), 7000, 650, 3000, 240, S("Odgovorno lice"), obican).poravnanje =
        Poravnanje::Centar;
    podnozjeStraneObracuna(r, S("Str. "));
    tekstoviObracuna(r, p);
    return r;
}

Izvestaj rptObracunAmortizacijePoKontimaIOJ(const PostavkeObracuna& p) {
    Izvestaj r;
    const Font& obican = kObicanObracuna;
    const Font& podebljan = kPodebljanObracuna;
    Sekcija& zi = zaglavljeObracuna(r, "rptObracunAmortizacijePoKontimaIOJ", 1600);
    zi.tekst(S("lblDatumStampe"), 7900, 0, 1500, 240, S("Datum {tampe:"), obican);
    zi.polje(S("fldDatumStampe"), Izvor::DatumStampe, 9400, 0, 1450, 240, obican);
    zi.tekst(S("lblNaslov"), 0, 600, 10700, 360, S("Periodi~ni obra~un amortizacije"),
             {S("Arial"), 12, true})
        .poravnanje = Poravnanje::Centar;
    zi.tekst(S("lblPodnaslov"), 0, 960, 10700, 260, S("- grupisano po kontima i OJ -"), obican)
        .poravnanje = Poravnanje::Centar;
    zi.tekst(S("txtDatumNabavke"), 0, 1250, 10700, 260, QString(), podebljan).poravnanje =
        Poravnanje::Centar;
    // Created before the group but filled only further down, because koloneObracuna needs the
    // heading and the detail section together.
    Sekcija& zs = r.dodajSekciju(S("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 520);
    // This index ties the group's header, its footer and its totals together; all three must
    // receive the same one.
    const int g = r.dodajGrupu(S("grpKonto"), S("Kon_Konto"));
    Sekcija& zg = r.dodajSekciju(S("ZaglavljeKonta"), Oblast::ZaglavljeGrupe, 300, g);
    zg.tekst(S("lblKonto"), 0, 40, 800, 240, S("Konto:"), podebljan);
    zg.polje(S("fldKon_Konto"), S("Kon_Konto"), 800, 40, 1200, 240, podebljan);
    zg.polje(S("fldKon_Naziv"), S("Kon_Naziv"), 2000, 40, 6000, 240, podebljan);
    Sekcija& d = r.dodajSekciju(S("Detalji"), Oblast::Detalji, 230);
    const int sirina = koloneObracuna(zs, d, kKolonePeriodicne, podebljan, obican);
    Sekcija& pg = r.dodajSekciju(S("PodnozjeKonta"), Oblast::PodnozjeGrupe, 320, g);
    pg.tekst(S("lblUkupnoKonto"), 0, 40, 2000, 240, S("Ukupno:"), podebljan);
    zbiroviObracuna(r, pg, kKolonePeriodicne, "Konto_", Opseg::Grupa, g, podebljan);
    Sekcija& pi = r.dodajSekciju(S("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 340);
    pi.linija(S("linUkupno"), 0, 20, sirina, 20);
    pi.tekst(S("lblUkupno"), 0, 60, 2000, 240, S("Ukupno:"), podebljan);
    // The same columns are totalled a second time, now over all accounts.
    zbiroviObracuna(r, pi, kKolonePeriodicne, "Ukupno_", Opseg::Izvestaj, -1, podebljan);
    podnozjeStraneObracuna(r, S("Str."));
    tekstoviObracuna(r, p);
    return r;
}

namespace {

// No totals are built from this table, so here the formats affect only display and alignment.
const KolonaStampeObracuna kKolonePoreske[] = {
    {"Soos_Red_br", "Grupa", "", 700, ""},
    {"Soos_Pocetni_Saldo", "Po~etni saldo", "grupe", 1300, "##,##0.00"},
    {"Soos_Pribavljena_Sredstva", "Pribavljena sredstva koja", "se stavljaju u upotrebu", 1900,
     "##,##0.00"},
    {"Soos_Otudjena_Sredstva", "Otu|ena sredstva", "u toku godine", 1400, "##,##0.00"},
    {"Soos_Neotpisana_Vrednost", "Neotpisana", "vrednost", 1400, "##,##0.00"},
    {"Soos_Stopa", "Stopa amort.", "", 900, "#,##0.00"},
    {"Soos_Amortizacija", "Amortizacija", "", 1300, "##,##0.00"},
    {"Soos_Sadasnja_Vrednost", "Neotpisana vrednost", "na kraju godine", 1500, "##,##0.00"},
};

}  // namespace

Izvestaj rptOSObracunPoreski(const PostavkeObracuna& p) {
    Izvestaj r;
    const Font& obican = kObicanObracuna;
    const Font& podebljan = kPodebljanObracuna;
    Sekcija& zi = zaglavljeObracuna(r, "rptOSObracunPoreski", 1900);
    zi.tekst(S("lblObrazac"), 9000, 0, 1500, 240, S("Obrazac OA"), podebljan).poravnanje =
        Poravnanje::Desno;
    zi.tekst(S("lblNaslov"), 0, 650, 7900, 360,
             S("Obra~un poreske amortizacije (II - V grupa) za godinu "), {S("Arial"), 12, true})
        .poravnanje = Poravnanje::Desno;
    zi.tekst(S("txtGodina"), 8000, 650, 1500, 360, QString(), {S("Arial"), 12, true});
    // Unlike the other texts to be filled in, this one has a default caption, so a caller's text
    // has to bring the "Datum:" along.
    zi.tekst(S("txtDatum"), 0, 1250, 4000, 240, S("Datum:"), podebljan);
    sekcijeKolona(r, kKolonePoreske);
    Sekcija& pi = r.dodajSekciju(S("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 1100);
    pi.tekst(S("lblObracunao"), 7000, 650, 3000, 240, S("Obra~unao"), obican).poravnanje =
        Poravnanje::Centar;
    podnozjeStraneObracuna(r, S("Str. "));
    tekstoviObracuna(r, p);
    return r;
}

// The factories pass empty settings, so a report created through the registry has its default
// captions and blank number, period and year texts until they are filled in.
void registrujStampeObracuna() {
    registrujIzvestaj({S("rptOSObracunPoreski"), [] { return rptOSObracunPoreski({}); }, {}});
    registrujIzvestaj({S("rptOSObracun"), [] { return rptOSObracun({}); }, {}});
    registrujIzvestaj({S("rptObracunAmortizacijePoKontimaIOJ"),
                       [] { return rptObracunAmortizacijePoKontimaIOJ({}); },
                       {}});
}

#undef S

}  // namespace zorel::assets
