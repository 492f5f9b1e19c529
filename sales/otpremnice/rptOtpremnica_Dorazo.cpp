/*
 * Builds the printed delivery note as a report of named sections and objects, then adapts it to
 * the pictures, the buyer's position and the trade before laying out the lines. napravi makes the
 * layout with many texts empty; the caller fills them, and may call PrikaziCene, before Slozi,
 * which runs Pripremi and lays out the record set. The report object is the state they share and
 * objects are found by name, so a renamed object must be renamed in each function that looks it
 * up. The record set must have the columns of NoviSkup.
 */
#include "sales/otpremnice/rptOtpremnica_Dorazo.h"

#include "data/Tekst.h"
#include "sales/stampa/FormuleStampe.h"
#include "sales/stampa/IzgledStampe.h"
#include "ui/report/StranicaModel.h"

namespace zorel::rptOtpremnica_Dorazo {
namespace {

using namespace report;
using stampaIR::formule::font;
using stampaIR::izgled::kSirina;

const QString kIznosOtpDorazo = QStringLiteral("##,##0.00");

// A column of the lines: caption, its rule, field, source, left, width, number format.
struct KolonaOtpDorazo {
    const char* naslov;
    const char* lbl;
    // Empty for a column without a rule at its left edge.
    const char* lin;
    const char* fld;
    // Must be a column name of NoviSkup.
    const char* izvor;
    int levo, sirina;
    // An empty format also leaves the column with its default alignment; linije sets the others to
    // the right.
    const char* format;
};
// A column starts where the one before it ends, for example 5400 + 1300 = 6700 for Jm, so changing
// a width means moving the columns after it. The last one ends at 9500 + 1450 = 10950.
const KolonaOtpDorazo kKoloneOtpDorazo[] = {
    {"Br.", "lblRbr", "", "fldRbr", "So_Red_Br", 0, 500, "0"},
    {"Opis", "lblOpis", "linOpis", "fldNaziv", "So_Opis", 500, 4900, ""},
    {"Koli~ina ", "lblKolicina", "linKolicina", "fldKolicina", "So_Kolicina", 5400, 1300,
     kFormatKolicine},
    {"Jm", "lblJM", "linJM", "fldJM", "JM_Oznaka", 6700, 600, ""},
    {"Cena", "lblCena", "linCena", "fldCena", "So_Prod_Cena", 7300, 1300, "##,##0.00"},
    {"Rabat (%)", "lblRabat", "linRabat", "fldRabat", "So_Rabat", 8600, 900, "##,##0.00"},
    {"Iznos", "lblIznos", "linIznos", "fldVrednost", "So_Vrednost", 9500, 1450, "##,##0.00"},
};
// How far quantity and unit move right, and the description widens, when prices are hidden. The
// unit then ends at 6700 + 600 + 3000 = 10300, still inside the 10950 the columns take with
// prices.
constexpr int kPomakCena = 3000;

// The title block at the right, the buyer block at the left (the "DESNO" moves swap them).
constexpr int kNaslovLevo = 5300, kKupacLevo = 100, kSirinaRacuna = 3000;

// The two blocks share one section, side by side: the frame and buyer within the left 5000, the
// title from 5300. The picture path stays empty until Pripremi sets it.
void naslovIKupac(Izvestaj& r) {
    Sekcija& s7 = r.dodajSekciju(s("Section7"), Oblast::ZaglavljeIzvestaja, 2700);
    s7.slika(s("pctOkvir"), QString(), 0, 60, 5000, 2300);
    const auto kupac = [&](const char* ime, int vrh, int vis, double vel, const char* t = "") {
        // Growth follows from the height given: of these texts only txtNaziv, at 380, is above 300
        // and may grow with a long name.
        s7.tekst(s(ime), kKupacLevo, vrh, 4800, vis, s(t), font(vel)).mozeRasti = vis > 300;
    };
    kupac("lblKupac", 120, 240, 9, "Kupac:");
    kupac("txtNaziv", 380, 380, 12);
    kupac("txtAdresa", 800, 280, 10);
    kupac("txtMesto", 1100, 280, 10);
    kupac("txtMestoIstovara", 1400, 280, 9);
    kupac("txtPIB", 1700, 280, 10);
    s7.tekst(s("lblRacun"), kNaslovLevo, 60, kSirinaRacuna, 400, s("Otpremnica br:"),
             font(14, true));
    s7.tekst(s("txtBrDok"), kNaslovLevo + kSirinaRacuna + 300, 60, 1800, 400, QString(),
             font(14, true));
    s7.tekst(s("lblDatum"), kNaslovLevo, 560, 1500, 280, s("Datum:"), font(10));
    s7.tekst(s("txtDatum"), 7400, 560, 2000, 280, QString(), font(10, true));
    // Five texts at steps of 300 run from 860 to 2060, so the last ends at 2340, just above
    // txtBrojVozila at 2380.
    int y = 860;
    for (const char* o : {"txtMestoIzdavanja", "txtVlasnikRobe", "txtBrojPorudzbe",
                          "txtVremeIzdavanja", "txtLager"}) {
        s7.tekst(s(o), kNaslovLevo, y, 4900, 280, QString(), font(9));
        y += 300;
    }
    // Hidden by default; the caller must make it visible as well as fill it.
    s7.tekst(s("txtBrojVozila"), kNaslovLevo, 2380, 4900, 280, QString(), font(9)).vidljiv = false;
}

// Captions and rules go into the page header and fields into the detail section, both from the
// same table row, so a caption stays over its field.
void linije(Izvestaj& r) {
    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 400);
    ph.linija(s("linGore"), 0, 20, kSirina, 20);
    ph.linija(s("linDole"), 0, 380, kSirina, 380);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 280);
    for (const KolonaOtpDorazo& k : kKoloneOtpDorazo) {
        Objekat& n =
            ph.tekst(s(k.lbl), k.levo + 40, 80, k.sirina - 80, 250, s(k.naslov), font(8, true));
        if (*k.lin) ph.linija(s(k.lin), k.levo, 20, k.levo, 380);
        Objekat& f = d.polje(s(k.fld), s(k.izvor), k.levo + 40, 20, k.sirina - 80, 250, font(8));
        f.format = s(k.format);
        // A numeric column has its caption aligned with its figures.
        if (*k.format) f.poravnanje = n.poravnanje = Poravnanje::Desno;
        // The description alone may grow, so a long one makes its row higher instead of being cut.
        if (s(k.fld) == s("fldNaziv")) f.mozeRasti = true;
    }
}

void podnozjeOtpDorazo(Izvestaj& r) {
    Sekcija& u = r.dodajSekciju(s("secUkupno"), Oblast::PodnozjeIzvestaja, 900);
    // The third name in a row is its source: two are the formulas added in napravi, the last is a
    // column of the lines. PrikaziCene looks up fldUkupnaVrednost, so the name UkupnaVrednost has
    // to stay.
    stampaIR::izgled::RedoviZbira(r, u,
                                  {{"Ukupno bez rabata:", "UkupnoBezRabata", "UkupnoBezRabata"},
                                   {"Ukupan rabat:", "UkupanRabat", "IznosRabata"},
                                   {"Ukupno sa rabatom:", "UkupnaVrednost", "So_Vrednost"}},
                                  60, 270, Stope{});
    u.linija(s("linUkupno"), 5600, 20, kSirina, 20);

    // The tax section starts hidden with empty amounts; nothing here calculates them, so the
    // caller fills both texts and shows the section.
    Sekcija& p = r.dodajSekciju(s("secPorez"), Oblast::PodnozjeIzvestaja, 600);
    p.vidljiva = false;
    p.tekst(s("lblPorez"), 5600, 20, 3300, 250, s("Porez:"), font(9));
    p.tekst(s("txtPorez"), 8950, 20, 1500, 250, QString(), font(9)).poravnanje = Poravnanje::Desno;
    p.tekst(s("lblUkupnoSaPDV"), 5600, 290, 3300, 250, s("Ukupno sa PDV-om:"), font(9, true));
    p.tekst(s("txtUkupnoSaPDV"), 8950, 290, 1500, 250, QString(), font(9, true)).poravnanje =
        Poravnanje::Desno;

    // The note text has to be set before Slozi, because Pripremi reads its length to decide
    // whether this section prints.
    Sekcija& n = r.dodajSekciju(s("secNapomena"), Oblast::PodnozjeIzvestaja, 400);
    n.tekst(s("lblNapomena"), 0, 60, 1200, 250, s("Napomena:"), font(9));
    n.tekst(s("txtNapomena"), 1250, 60, kSirina - 1250, 250, QString(), font(9)).mozeRasti = true;

    Sekcija& pot = r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 1500);
    pot.tekst(s("lblRobuIzdao"), 0, 300, 1800, 250, s("Robu izdao:"), font(9));
    pot.linija(s("linRobuIzdao"), 1850, 540, 4800, 540);
    pot.tekst(s("lblBrojLK"), 0, 700, 1800, 250, s("Broj li~ne karte:"), font(9));
    pot.linija(s("linBrojLK"), 1850, 940, 4800, 940);
    pot.tekst(s("lblNazivFirme"), 0, 1100, 1800, 250, s("Naziv firme"), font(9));
    pot.tekst(s("txtFirma"), 1850, 1100, 3500, 250, QString(), font(9, true));
    pot.tekst(s("lblRobuPrimio"), 6000, 300, 1500, 250, s("Robu primio:"), font(9));
    pot.linija(s("linRobuPrimio"), 7550, 540, kSirina, 540);
    pot.tekst(s("txtRobuPrimio"), 6000, 700, kSirina - 6000, 250, QString(), font(9));
    pot.tekst(s("txtDirektor"), 6000, 1100, kSirina - 6000, 250, QString(), font(9));

    Sekcija& f = r.dodajSekciju(s("secPageFoter"), Oblast::PodnozjeStrane, 1000);
    f.slika(s("pctFuter"), QString(), 0, 0, kSirina, 950);
}

// Sets the left edge to the given value rather than adding to it, so repeating a call changes
// nothing.
void pomeriOtpDorazo(Izvestaj& r, std::initializer_list<const char*> imena, int levo) {
    for (const char* ime : imena) r.objekat(s(ime))->levo = levo;
}

}  // namespace

Izvestaj napravi() {
    Izvestaj r;
    r.poljaUYu = true;  // the line table holds print texts (7-bit)
    // Value of one line before the discount: 3.333 x 99.99 = 333.26667, not rounded here.
    stampaIR::formule::dodaj(r, "UkupnoBezRabata", [](const Kontekst& k) {
        return stampaIR::formule::broj(k, "So_Kolicina") *
               stampaIR::formule::broj(k, "So_Prod_Cena");
    });
    // The discount's share of the same product, so the first total less this one agrees with
    // So_Vrednost: 333.26667 - 33.32667 = 299.94 at 10 %.
    stampaIR::formule::dodaj(r, "IznosRabata", [](const Kontekst& k) {
        using stampaIR::formule::broj;
        return broj(k, "So_Kolicina") * broj(k, "So_Prod_Cena") * broj(k, "So_Rabat") / 100;
    });
    rptIR_Dorazo::Memorandum(r);
    // Has to follow Memorandum, which brings these objects, and precede Pripremi, which asks for
    // pctVisoki by its new name.
    stampaIR::izgled::Preimenuj(r, {{"pctVisoka", "pctVisoki"},
                                    {"txtNazivMaticneFirme", "txtNazivFirme"},
                                    {"lblTekRac2", "txtTekRac2"}});
    r.sekcija(s("Section8"))->vidljiva = false;
    // This section and the next start hidden and empty, so they take effect once the caller sets
    // their text and visibility.
    Sekcija& doo = r.dodajSekciju(s("secDOO"), Oblast::ZaglavljeIzvestaja, 260);
    doo.vidljiva = false;
    doo.tekst(s("txtDOO"), 0, 0, kSirina, 240, QString(), font(8));
    Sekcija& od = r.dodajSekciju(s("secOpisDelatnosti"), Oblast::ZaglavljeIzvestaja, 320);
    od.vidljiva = false;
    od.linija(s("linOpisDelatnosti"), 0, 20, kSirina, 20);
    od.tekst(s("txtOpisDelatnosti"), 0, 50, kSirina, 250, QString(), font(9)).mozeRasti = true;
    naslovIKupac(r);
    linije(r);
    podnozjeOtpDorazo(r);
    return r;
}

// Meant for a freshly built report, before Slozi. Hiding adds to the present positions, so a
// second call with false would move the columns again, and a later call with true shows the prices
// but does not move anything back.
void PrikaziCene(Izvestaj& r, bool cene) {
    for (const char* ime : {"fldCena", "fldRabat", "fldVrednost", "fldUkupnaVrednost", "secUkupno",
                            "lblCena", "lblRabat", "lblIznos"}) {
        // The list mixes one section, secUkupno, with plain objects, so a name is tried as a
        // section first.
        if (Sekcija* sek = r.sekcijaAkoPostoji(s(ime)))
            sek->vidljiva = cene;
        else
            r.objekat(s(ime))->vidljiv = cene;
    }
    if (cene) return;
    pomeriOtpDorazo(r, {"linCena", "linRabat", "linIznos"}, 240);
    // The columns take over the room of the prices: the quantity rule goes from 5400 to 8400 and
    // the unit's from 6700 to 9700.
    for (const char* ime : {"linKolicina", "linJM", "lblKolicina", "lblJM", "fldKolicina", "fldJM"})
        r.objekat(s(ime))->levo += kPomakCena;
    // 4820 becomes 7820, so the field, starting at 540, ends at 8360, short of the quantity rule
    // at 8400.
    r.objekat(s("fldNaziv"))->sirina += kPomakCena;
}

// Reads texts the caller has already set and changes the report in place, so it runs after filling
// and before the layout.
void Pripremi(Izvestaj& r, const rptIR_Dorazo::Okruzenje& o, const QString& vrstaDelatnosti) {
    using stampaIR::izgled::Slika;
    const QString heder = Slika(o.slike, {"Heder.bmp", "Heder.jpg"});
    r.objekat(s("pctHeder"))->putanja = heder;
    // Without a header picture the whole section goes, so no blank band is left at the top.
    r.sekcija(s("secHederSaSlikom"))->vidljiva = !heder.isEmpty();
    r.objekat(s("Picture1"))->putanja = rptIR_Dorazo::Logo(o, "Logo.bmp", "Logo.jpg");
    Objekat* iso = r.objekat(s("txtISOOznaka"));
    iso->tekst = o.isoOznaka;
    if (o.isoOznaka.isEmpty()) iso->vidljiv = false;
    r.objekat(s("pctVisoki"))->putanja = rptIR_Dorazo::Logo(o, "LogoVisoki.bmp", "LogoVisoki.jpg");
    r.objekat(s("pctOkvir"))->putanja = Slika(o.slike, {"Kvadrat.bmp", "Kvadrat.jpg"});
    // The comparison ignores case; any other value, an empty one included, leaves the buyer at the
    // left.
    if (o.pozicijaKupca.toUpper() == s("DESNO")) {
        Objekat* racun = r.objekat(s("lblRacun"));
        racun->levo = 280;
        // Placed from the caption's new edge: 280 + 3000 + 100 = 3380.
        r.objekat(s("txtBrDok"))->levo = racun->levo + racun->sirina + 100;
        pomeriOtpDorazo(r,
                        {"txtMestoIzdavanja", "lblDatum", "txtVlasnikRobe", "txtBrojPorudzbe",
                         "txtVremeIzdavanja", "txtLager"},
                        280);
        pomeriOtpDorazo(r, {"txtDatum"}, 2400);
        // The frame moves to 5500 and its texts to 5600, which keeps the inset of 100 they had at
        // the left. The title texts, 4900 wide from 280, end at 5180 and stay clear of it.
        pomeriOtpDorazo(r, {"pctOkvir"}, 5500);
        pomeriOtpDorazo(
            r, {"lblKupac", "txtNaziv", "txtAdresa", "txtMesto", "txtMestoIstovara", "txtPIB"},
            5600);
    }
    // Changes the printed quantity alone; the totals still multiply the full value from the record
    // set.
    if (vrstaDelatnosti == s("KNJIZARA")) r.objekat(s("fldKolicina"))->format = s("0");
    const QString napomena = r.objekat(s("txtNapomena"))->tekst;
    if (napomena == s("\r")) r.objekat(s("lblNapomena"))->vidljiv = false;
    // A text of up to three characters counts as no note, which covers an empty text and a bare
    // line end; four characters are enough to print it.
    if (napomena.size() <= 3) r.sekcija(s("secNapomena"))->vidljiva = false;
    const QString futer = Slika(o.slike, {"Futer.bmp", "Futer.jpg"});
    r.objekat(s("pctFuter"))->putanja = futer;
    // Dropping the section gives its height of 1000 back to the page.
    if (futer.isEmpty()) r.sekcija(s("secPageFoter"))->vidljiva = false;
}

// The given report is altered by Pripremi and stays so after the layout.
std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& linije,
                                     const rptIR_Dorazo::Okruzenje& o,
                                     const QString& vrstaDelatnosti) {
    Pripremi(r, o, vrstaDelatnosti);
    return r.slozi(linije);
}

// An empty set with the columns that the fields and formulas read by name. So_Vrednost is supplied
// by whoever fills it, already less the discount; it is not worked out from the other columns.
RecordSet NoviSkup() {
    return RecordSet::napravi({{s("So_Red_Br"), AdoTip::adDouble, 8},
                               {s("So_Opis"), AdoTip::adVarChar, 300},
                               {s("So_Kolicina"), AdoTip::adDouble, 8},
                               {s("JM_Oznaka"), AdoTip::adVarChar, 15},
                               {s("So_Prod_Cena"), AdoTip::adDouble, 8},
                               {s("So_Rabat"), AdoTip::adDouble, 8},
                               {s("So_Vrednost"), AdoTip::adDouble, 8}});
}

// Two sample lines, one with a discount and one without: 299.94 and 7.5 x 12.40 = 93.00. The
// totals come to 426.27 before the discount, 33.33 discount and 392.94 after it.
RecordSet Primer() {
    RecordSet rs = NoviSkup();
    rs.dodajRed({1.0, s("A1 Roba prva"), 3.333, s("kom"), 99.99, 10.0, 3.333 * 99.99 * 0.9});
    rs.dodajRed({2.0, s("B2 Roba druga"), 7.5, s("kg"), 12.40, 0.0, 93.0});
    // Loading is closed after the last row, before the set is handed over for reading.
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace zorel::rptOtpremnica_Dorazo
