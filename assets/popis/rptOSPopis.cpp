/*
 * Builds the two printed stocktaking lists from tables of columns. Teren and Arhiva both call
 * napravi, which lays out the head, column headings, detail row and signature lines from the table
 * it is given, and then set the orientation. Shortages and surpluses are not read from the data:
 * formulas work them out row by row through Izracunaj. registruj makes both layouts known by name,
 * each with a sample set to show it with.
 */
#include "assets/popis/rptOSPopis.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "ui/report/RegistarIzvestaja.h"

#include <span>

namespace zorel::rptOSPopis {

using namespace report;

namespace {

#define S QStringLiteral

// One column of the table; napravi places the columns from left to right in array order, so a
// position is the sum of the widths before it.
struct KolonaPopisa {
    const char* polje;  // none: an empty column to write in
    const char* naslov1;
    const char* naslov2;
    int sirina;
    const char* format = nullptr;
    const char* ime = nullptr;  // the field's object name where it is not "fld" + polje
};

constexpr const char* kIznosPopisa = "##,##0.00";
constexpr const char* kKolicinaPopisa = "##,##0.###";

// The widths add up to 10800, the width Teren passes to napravi; keep the two equal when changing
// a column. The name fldKolicina is looked up by Teren to hide the book quantity.
const KolonaPopisa kKoloneTerena[] = {
    {"Os_Red_Br", "Red.", "br.", 600},
    {"OS_Inventarni_Broj", "Inventarni", "broj", 1200},
    {"Kaos_Naziv", "Kategorija", "inventara", 1400},
    {"Naziv", "Naziv osnovnog sredstva", "", 2600},
    {"Jm_Oznaka", "Jed.", "mere", 600},
    {"Spos_Stanje_Knj", "Koli~ina", "po knjigama", 1000, kKolicinaPopisa, "fldKolicina"},
    {nullptr, "Koli~ina", "po popisu", 1000},
    {nullptr, "Manjak", "", 700},
    {nullptr, "Vi{ak", "", 700},
    {nullptr, "Napomena", "", 1000},
};

// An empty naslov1 puts the column under the upper heading of the one before it, so each quantity
// and value pair must stay adjacent and in this order. The Kolicina_ and Vrednost_ fields are
// formulas defined in napravi.
const KolonaPopisa kKoloneArhive[] = {
    {"Os_Red_Br", "Red.", "br.", 600},
    {"OS_Inventarni_Broj", "Inventarni", "broj", 1200},
    {"Kaos_Naziv", "Kategorija", "inventara", 1500},
    {"Naziv", "Naziv osnovnog sredstva", "", 3000},
    {"Jm_Oznaka", "Jed.", "mere", 600},
    {"Spos_Stanje_Knj", "Koli~ina", "po knjigama", 1000, kKolicinaPopisa},
    {"Spos_Stanje_Popis", "Koli~ina", "po popisu", 1000, kKolicinaPopisa},
    {"Spos_Vrednost", "Knjigovodstvena", "vrednost", 1400, kIznosPopisa},
    {"Kolicina_Manjka", "Manjak po popisu", "Koli~ina", 1000, kKolicinaPopisa},
    {"Vrednost_Manjka", "", "Vrednost", 1300, kIznosPopisa},
    {"Kolicina_Viska", "Vi{ak po popisu", "Koli~ina", 1000, kKolicinaPopisa},
    {"Vrednost_Viska", "", "Vrednost", 1300, kIznosPopisa},
};

double broj(const Kontekst& k, const char* polje) {
    return modStandardneFunkcije::DajBrojPolja(k.vrednost(QLatin1String(polje)));
}

// Computed afresh for each formula, so no state passes between rows. The three names must be
// columns of the print procedure.
Razlika razlikaReda(const Kontekst& k) {
    return Izracunaj(broj(k, "Spos_Stanje_Knj"), broj(k, "Spos_Stanje_Popis"),
                     broj(k, "Spos_Vrednost"));
}

Izvestaj napravi(const QString& ime, std::span<const KolonaPopisa> kolone, int sirina,
                 const Postavke& p) {
    Izvestaj r;
    r.ime = ime;
    r.poljaUYu = true;
    const Font obican{S("Arial"), 8};
    const Font podebljan{S("Arial"), 8, true};
    const Font naslov{S("Arial"), 12, true};

    Sekcija& zi = r.dodajSekciju(S("Section1"), Oblast::ZaglavljeIzvestaja, 2500);
    zi.tekst(S("lblPravnoLice"), 0, 0, 4000, 240, S("Pravno lice - preduzetnik:"), obican);
    // Only places the firm's objects; PopuniZaglavljeFirme fills them at the end, so this call has
    // to come first.
    ledger::izvestaji::DodajZaglavljeFirme(zi, 240);
    zi.tekst(S("lblPopisnaLista"), 0, 800, sirina, 320, S("POPISNA LISTA"), naslov).poravnanje =
        Poravnanje::Centar;
    zi.tekst(S("lblOsnovnihSredstava"), 0, 1120, sirina, 320, S("OSNOVNIH SREDSTAVA"), naslov)
        .poravnanje = Poravnanje::Centar;
    zi.tekst(S("lblDatum"), 0, 1500, 800, 240, S("DATUM"), podebljan);
    zi.tekst(S("txtDatum"), 800, 1500, 5000, 240, p.datum, podebljan);
    zi.tekst(S("lblOj"), 0, 1800, 4200, 240, S("Organizaciona jedinica gde se vr{i popis"), obican);
    zi.tekst(S("lblPopisnoMesto"), 0, 2060, 1500, 240, S("Popisno mesto:"), obican);
    zi.tekst(S("txtOj"), 1500, 2060, 5000, 240, p.oj, podebljan);
    // The block for the times is 3600 wide and ends at the right edge: with a width of 10800 it
    // starts at 7200 and its boxes run from 9100 to 10800.
    const int x = sirina - 3600;
    zi.tekst(S("lblVreme"), x, 1500, 1200, 240, S("Vreme"), podebljan);
    zi.tekst(S("lblPocetka"), x, 1800, 1800, 240, S("Po~etka popisa"), obican);
    zi.okvir(S("boxPocetka"), x + 1900, 1780, 1700, 260);
    zi.tekst(S("lblZavrsetka"), x, 2100, 1800, 240, S("Zavr{etka popisa"), obican);
    zi.okvir(S("boxZavrsetka"), x + 1900, 2080, 1700, 260);

    Sekcija& zs = r.dodajSekciju(S("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 780);
    zs.tekst(S("lblStrana"), sirina - 1300, 0, 700, 240, S("Strana:"), obican);
    zs.polje(S("fldStrana"), Izvor::Strana, sirina - 600, 0, 600, 240, obican);
    zs.linija(S("linGore"), 0, 260, sirina, 260);
    Sekcija& d = r.dodajSekciju(S("Section2"), Oblast::Detalji, 300);
    int levo = 0;
    for (size_t i = 0; i < kolone.size(); ++i) {
        const KolonaPopisa& k = kolone[i];
        // Columns without a field are named after their left position, which keeps object names
        // distinct: the first empty column of the field list starts at 7400, so its headings are
        // lbl17400 and lbl27400.
        const QString deo = k.polje ? QLatin1String(k.polje) : QString::number(levo);
        // A heading over a pair spans the columns after it that have none of their own.
        int nad = k.sirina;
        // The span stops at the next column with its own upper heading, and a column whose heading
        // is empty starts none. In the archive list the shortage heading covers 1000 + 1300 =
        // 2300.
        for (size_t j = i + 1; j < kolone.size() && !*kolone[j].naslov1 && *k.naslov1; ++j)
            nad += kolone[j].sirina;
        zs.tekst(S("lbl1") + deo, levo, 300, nad - 40, 220, QLatin1String(k.naslov1), podebljan);
        zs.tekst(S("lbl2") + deo, levo, 520, k.sirina - 40, 220, QLatin1String(k.naslov2),
                 podebljan);
        // An empty column gets its headings and its ruled line, but nothing is printed in it.
        if (k.polje) {
            const QString ime = k.ime ? QString(QLatin1String(k.ime)) : QString(S("fld") + deo);
            Objekat& o = d.polje(ime, QLatin1String(k.polje), levo, 30, k.sirina - 60, 240, obican);
            // Only numbers carry a format, so the format also decides the right alignment.
            if (k.format) {
                o.format = QLatin1String(k.format);
                o.poravnanje = Poravnanje::Desno;
            }
        }
        d.linija(S("linD") + QString::number(levo), levo, 0, levo, 300).doDnaSekcije = true;
        levo += k.sirina;
    }
    zs.linija(S("linDole"), 0, 760, sirina, 760);
    // After the loop levo is the sum of the column widths, so this closes the grid at the right
    // edge of the last column.
    d.linija(S("linDesno"), levo, 0, levo, 300).doDnaSekcije = true;
    d.linija(S("linRed"), 0, 300, levo, 300);

    Sekcija& pi = r.dodajSekciju(S("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 1500);
    pi.tekst(S("lblKomisija"), 0, 300, 4000, 240, S("^lanovi popisne komisije"), podebljan);
    for (int i = 0; i < 3; ++i)
        pi.linija(S("linClan") + QString::number(i + 1), 0, 900 + i * 300, 3500, 900 + i * 300);

    // The layouts bind the field Naziv while the print procedure returns Os_Naziv; without this
    // formula the name column would have no source.
    r.formula(S("Naziv"), [](const Kontekst& k) { return k.vrednost(S("Os_Naziv")); });
    r.formula(S("Kolicina_Manjka"),
              [](const Kontekst& k) { return razlikaReda(k).kolicinaManjka; });
    r.formula(S("Vrednost_Manjka"),
              [](const Kontekst& k) { return razlikaReda(k).vrednostManjka; });
    r.formula(S("Kolicina_Viska"), [](const Kontekst& k) { return razlikaReda(k).kolicinaViska; });
    r.formula(S("Vrednost_Viska"), [](const Kontekst& k) { return razlikaReda(k).vrednostViska; });
    ledger::izvestaji::PopuniZaglavljeFirme(r, p.firma);
    return r;
}

}  // namespace

// Book 4, counted 3 and value 100 give 75; with book 0 the value counts as the price of one piece.
double VrednostPopisa(double k, double p, double v) { return p / (k == 0 ? 1 : k) * v; }

// At most one side is filled, and equal quantities leave all four at 0. Book 4, counted 3, value
// 100 gives a shortage of 1 worth 25; book 0, counted 2, value 50 gives a surplus of 2 worth 100.
Razlika Izracunaj(double k, double p, double v) {
    Razlika r;
    const double delilac = k == 0 ? 1 : k;
    if (k > p) {
        r.kolicinaManjka = k - p;
        r.vrednostManjka = (k - p) * v / delilac;
    } else if (p > k) {
        r.kolicinaViska = p - k;
        r.vrednostViska = (p - k) * v / delilac;
    }
    return r;
}

// An invalid date gives an empty text between the two fixed parts.
QString TekstDatuma(const QDate& d) {
    return S("sa stanjem na dan ") + d.toString(S("dd.MM.yyyy")) + S(" godine");
}

// The location wins over the unit instead of being added to it: "01" and "Uprava" give
// "01:Uprava", but with the location "Magacin" the result is just "Magacin". A unit code without a
// name is ignored.
QString MestoPopisa(const QString& ojSifra, const QString& ojNaziv, const QString& losNaziv) {
    QString t;
    if (!ojNaziv.trimmed().isEmpty()) t = ojSifra.trimmed() + S(":") + ojNaziv.trimmed();
    if (!losNaziv.trimmed().isEmpty()) t = losNaziv.trimmed();
    return t;
}

Izvestaj Teren(const Postavke& p) {
    Izvestaj r = napravi(S("rptOSPopisTeren"), kKoloneTerena, 10800, p);
    r.strana.orijentacija = Orijentacija::Uspravno;
    // Hides only the printed quantity; its heading and column lines stay, so the counters see the
    // column but not the book figure.
    if (Objekat* o = r.objekat(S("fldKolicina"))) o->vidljiv = p.kolicine;
    return r;
}

Izvestaj Arhiva(const Postavke& p) {
    Izvestaj r = napravi(S("rptOSPopisArhiva"), kKoloneArhive, 15800, p);
    r.strana.orijentacija = Orijentacija::Polozeno;
    return r;
}

// The layout's own columns and the name its formula reads, two rows of 1.
RecordSet primerPopisa(const Izvestaj& r) {
    const RecordSet izIzgleda = PrimerIzIzgleda(r);
    QVector<PoljeDefinicija> polja = izIzgleda.definicije();
    // The layout itself does not bind Os_Naziv, only the formula behind Naziv reads it, so the
    // sample set has to add it.
    polja.push_back({S("Os_Naziv"), AdoTip::adVarWChar, 100});
    RecordSet rs = RecordSet::napravi(polja);
    for (int i = 0; i < 2; ++i) rs.dodajRed(QVector<QVariant>(polja.size(), 1));
    rs.zavrsiUcitavanje();
    return rs;
}

// The layouts are built with default settings here, so date, place and firm are empty until a
// caller passes real ones to Teren or Arhiva.
void registruj() {
    registrujIzvestaj(
        {S("rptOSPopisTeren"), [] { return Teren({}); }, [] { return primerPopisa(Teren({})); }});
    registrujIzvestaj({S("rptOSPopisArhiva"), [] { return Arhiva({}); },
                       [] { return primerPopisa(Arhiva({})); }});
}

#undef S

}  // namespace zorel::rptOSPopis
