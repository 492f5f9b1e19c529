/*
 * Builds the card's layout in memory and lays the rows out on it. napravi adds the sections in
 * order, with parovi placing the label and value pairs and kKoloneOSKartice driving both the
 * column heads and the detail fields, and only then sets texts by object name from Postavke and
 * fills in the firm's data. Prikazi passes the rows through that layout to the viewer, while
 * registruj offers the same layout built from empty settings.
 */
#include "assets/os/rptOSKartica.h"

#include "ui/report/Izv_Opsti.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::rptOSKartica {

using namespace report;

namespace {

// QStringLiteral takes only a string literal, so the const char* values from the tables go through
// QLatin1String instead.
#define S QStringLiteral

// polje is both the row field to read and the stem of the object names; the first character of
// format also decides the column's alignment.
struct KolonaKartice {
    const char* polje;
    const char* naslov1;
    const char* naslov2;
    int sirina;
    const char* format;
};
// Columns print in this order and their widths add up to 10650, which is also the length of the
// rule under the heads. Characters such as ~ and { are letters of the 7-bit alphabet and must stay
// as they are.
const KolonaKartice kKoloneOSKartice[] = {
    {"Red_Br", "Rbr", "", 450, ""},
    {"Datum", "Datum", "", 850, "dd.MM.yy"},
    {"Opis", "Opis", "", 2250, ""},
    {"Kolicina", "Koli-", "~ina", 650, "#,##0"},
    {"Nabavna_Vrednost", "Nabavna", "vrednost", 1250, "##,##0.00"},
    {"Otpisana_Vrednost", "Otpisana", "vrednost", 1250, "##,##0.00"},
    {"Amortizacija", "Amorti-", "zacija", 1150, "##,##0.00"},
    {"Stopa", "Stopa", "amort.", 700, "##,##0.00"},
    {"Trenutna_Vrednost", "Sada{nja", "vrednost", 1250, "##,##0.00"},
    {"Stanje", "Stanje", "", 850, "#,##0"},
};

struct Par {
    const char* labela;
    const char* polje;
};

// Label and value pairs in two columns from `vrh`, a row 240 high; the next free top.
int parovi(Sekcija& s, int vrh, std::initializer_list<Par> l, const Font& f, const Font& b) {
    int i = 0;
    for (const Par& p : l) {
        const int x = (i % 2) * 5450, y = vrh + (i / 2) * 250;
        // The first three characters of the name are replaced, so txtKonto gets the label
        // lblKonto; every polje passed here needs a three-character prefix.
        s.tekst(S("lbl") + QLatin1String(p.polje).mid(3), x, y, 1900, 240, QLatin1String(p.labela),
                f);
        s.tekst(QLatin1String(p.polje), x + 1900, y, 3500, 240, QString(), b);
        ++i;
    }
    // Rounds up so that an odd last pair still takes a whole row: 8 pairs give 4 rows (1000), 5
    // pairs give 3 rows (750).
    return vrh + ((i + 1) / 2) * 250;
}

}  // namespace

Izvestaj napravi(const Postavke& p) {
    Izvestaj r;
    r.ime = S("rptOSKartica");
    const Font obican{S("Arial"), 8};
    const Font podebljan{S("Arial"), 8, true};
    const Font blok{S("Arial"), 9, true};
    const Font mali{S("Arial"), 7};

    Sekcija& zi = r.dodajSekciju(S("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 4900);
    ledger::izvestaji::DodajZaglavljeFirme(zi, 0);
    zi.tekst(S("lblDatumStampe"), 7900, 0, 1500, 240, S("Datum {tampe:"), obican);
    zi.polje(S("fldDatumStampe"), Izvor::DatumStampe, 9400, 0, 1450, 240, obican);
    zi.tekst(S("txtNaslov"), 0, 600, 10900, 360, QString(), {S("Arial"), 12, true}).poravnanje =
        Poravnanje::Centar;

    zi.tekst(S("lblOsnovni"), 0, 1050, 10900, 260, S("Osnovni mati~ni podaci"), blok);
    int y = parovi(zi, 1320,
                   {{"Naziv:", "txtOSNaziv"},
                    {"Amortizaciona grupa:", "txtAmortizacionaGrupa"},
                    {"Organizaciona jedinica:", "txtOrganizacionaJedinica"},
                    {"Konto:", "txtKonto"},
                    {"Kategorija:", "txtKategorija"},
                    {"Status:", "txtStatus"},
                    {"Datum nabavke:", "txtDatumNabavke"},
                    {"Stopa amortizacije:", "txtStopaAmortizacije"}},
                   obican, podebljan);
    zi.tekst(S("lblPocetni"), 0, y + 80, 10900, 260,
             S("Podaci po po~etnom stanju (u trenutku po~etka vo|enja evidencije)"), blok);
    y = parovi(zi, y + 350,
               {{"Koli~ina:", "txtKolicina"},
                {"Inventarni broj:", "txtInventarniBroj"},
                {"Lokacija:", "txtLokacija"},
                {"Zadu`eno lice:", "txtZaduzenoLice"},
                {"Fakturna vrednost:", "txtFakturnaVrednost"},
                {"Nabavna vrednost:", "txtNabavnaVrednost"},
                {"Otpisana vrednost:", "txtOtpisanaVrednost"},
                {"Tada{nja vrednost:", "txtTrenutnaVrednost"}},
               obican, podebljan);
    zi.tekst(S("lblTrenutni"), 0, y + 80, 5400, 260, S("Trenutni podaci"), blok);
    zi.tekst(S("txtOJZaIzbor"), 5450, y + 80, 5400, 260, QString(), blok);
    // With the pairs above, this block starts at 4020 and its three rows end at 4770, inside the
    // section's 4900. One more row in any block adds 250 and would pass that height.
    parovi(zi, y + 350,
           {{"Koli~ina:", "txtKolicinaTrenutna"},
            {"Status:", "txtStatusTrenutni"},
            {"Nabavna vrednost:", "txtNabavnaVrednostTrenutna"},
            {"Otpisana vrednost:", "txtOtpisanaVrednostTrenutna"},
            {"Sada{nja vrednost:", "txtTrenutnaVrednostTrenutna"}},
           obican, podebljan);

    Sekcija& zs = r.dodajSekciju(S("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 520);
    Sekcija& d = r.dodajSekciju(S("Detalji"), Oblast::Detalji, 230);
    int x = 0;
    for (const KolonaKartice& k : kKoloneOSKartice) {
        // Both number formats begin with #, while the date format and the empty one do not, so
        // only numeric columns go to the right, heads included.
        const bool broj = QLatin1String(k.format).startsWith(u'#');
        const QString ime = QLatin1String(k.polje);
        // Each cell is 40 narrower than its column, which keeps neighbours apart. n1 is still used
        // after n2 joins the same section, so the reference must survive later additions.
        Objekat& n1 = zs.tekst(S("lbl") + ime, x, 20, k.sirina - 40, 240, QLatin1String(k.naslov1),
                               podebljan);
        Objekat& n2 = zs.tekst(S("lbl") + ime + S("2"), x, 260, k.sirina - 40, 240,
                               QLatin1String(k.naslov2), podebljan);
        Objekat& f = d.polje(S("fld") + ime, ime, x, 0, k.sirina - 40, 220, mali);
        f.format = QLatin1String(k.format);
        if (broj) n1.poravnanje = n2.poravnanje = f.poravnanje = Poravnanje::Desno;
        x += k.sirina;
    }
    zs.linija(S("linZaglavlje"), 0, 510, x, 510);

    Sekcija& ps = r.dodajSekciju(S("PodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    ps.tekst(S("lblStr"), 9800, 40, 400, 240, S("Str."), obican);
    ps.polje(S("fldStrana"), Izvor::Strana, 10200, 40, 600, 240, obican);

    // Runs after all sections exist, since the lookup is by object name. A name the layout lacks
    // is skipped silently, so a misspelt key just leaves its text as designed.
    for (const auto& [ime, tekst] : p.tekstovi)
        if (Objekat* o = r.objekatAkoPostoji(ime)) o->tekst = tekst;
    ledger::izvestaji::PopuniZaglavljeFirme(r, p.firma);
    return r;
}

void Prikazi(const Postavke& p, const RecordSet& redovi) {
    Izv_Opsti::PrikaziIzvestaj(napravi(p).slozi(redovi), modStampa::TrenutniStampac());
}

void registruj() {
    registrujIzvestaj({S("rptOSKartica"), [] { return napravi({}); }, {}});
}

#undef S

}  // namespace zorel::rptOSKartica
