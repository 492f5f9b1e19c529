/*
 * Builds the layouts of three payroll prints and the empty tables whose columns they read. The
 * summary and the pay slip share elementi for the column heads and element lines and brojStrane
 * for the page number, while the salary list is laid out by DodajTabelu and numbers its pages in
 * the page header. Layout and data meet only through field names, so a column renamed in a table
 * must be renamed in the layout too. registruj makes the three builders known to the report
 * registry.
 */
#include "payroll/stampa/rptPlate.h"

#include "data/RecordSet.h"
#include "data/Tekst.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/TabelaIzvestaja.h"

namespace zorel::rptPlate {
namespace {

using namespace report;

constexpr int kSirina = 10900;

Font f(double v, bool b = false) { return fontTabele(v, b); }

int ceo(const Kontekst& k, const char* polje) { return k.vrednost(s(polje)).toInt(); }
bool grupa(const Kontekst& k) { return ceo(k, "Red_Br") > 0 && ceo(k, "Pod_Red_Br") == 0; }

// One value column of the element table. Besides naming the data field, polje forms the object
// names: Casova gives lblCasova in the heads and fldCasova in the line.
struct KolonaElementa {
    const char* naslov;
    const char* polje;
    int levo, sirina;
};

// The column heads and the element line: the order and sub-order with the dot between on an
// element line, the order bold and alone on a group line, nothing on a line without an order
// (a loan line); then the name (bold and framed on a group line when `okvir`) and the values.
void elementi(Sekcija& naslovi, Sekcija& d, int vrh,
              std::initializer_list<KolonaElementa> vrednosti, bool okvir) {
    naslovi.tekst(s("lblRbr"), 0, vrh, 700, 240, s("Rbr"), f(8, true));
    naslovi.tekst(s("lblElement"), 800, vrh, 4600, 240, s("Element"), f(8, true));
    // Drawn 260 below the top of the heads, under texts 240 high, across the full width.
    naslovi.linija(s("linNaslovi"), 0, vrh + 260, kSirina, vrh + 260);
    for (const KolonaElementa& c : vrednosti) {
        // The heading text may differ from the field: the pay slip shows "%" over Procenat, but
        // the object is still lblProcenat.
        Objekat& n = naslovi.tekst(s("lbl") + s(c.polje), c.levo, vrh, c.sirina, 240, s(c.naslov),
                                   f(8, true));
        n.poravnanje = Poravnanje::Desno;
    }
    // Not the plain opposite of grupa: 1/1 passes, while 1/0 and 0/0 both fail, which keeps the
    // numbers and the dot off a loan line.
    const auto element = [](const Kontekst& k) { return ceo(k, "Red_Br") > 0 && !grupa(k); };
    // Shares its place with fldRedBrElementa; at most one of the two conditions holds, so they
    // never overprint.
    d.polje(s("fldRedBr"), s("Red_Br"), 0, 0, 350, 230, f(8, true)).uslov = grupa;
    d.polje(s("fldRedBrElementa"), s("Red_Br"), 0, 0, 350, 230, f(8)).uslov = element;
    d.tekst(s("txtTacka"), 350, 0, 80, 230, s("."), f(8)).uslov = element;
    d.polje(s("fldPodRedBr"), s("Pod_Red_Br"), 430, 0, 300, 230, f(8)).uslov = element;
    // The result of objekat is used without a check, so these names must stay the same as those
    // given to the fields above.
    for (const char* ime : {"fldRedBr", "fldRedBrElementa", "fldPodRedBr"})
        d.objekat(s(ime))->format = s("0");
    Objekat& g = d.polje(s("fldElement"), s("Element"), 800, 0, 4600, 230, f(8, true));
    g.uslov = grupa;
    Objekat& e = d.polje(s("fldElementStavke"), s("Element"), 800, 0, 4600, 230, f(8));
    // Uses the negated grupa rather than element, because a loan line is neither a group nor an
    // element line and would otherwise lose its name.
    e.uslov = [](const Kontekst& k) { return !grupa(k); };
    // The frame runs from 760 to 5440, leaving 40 on each side of the name at 800 to 5400.
    if (okvir) d.okvir(s("boxElement"), 760, 0, 4680, 230).uslov = grupa;
    // These fields have no condition, so group, element and loan lines all print their amounts.
    for (const KolonaElementa& c : vrednosti) {
        Objekat& p = d.polje(s("fld") + s(c.polje), s(c.polje), c.levo, 0, c.sirina, 230, f(8));
        p.format = s("##,##0.00");
        p.poravnanje = Poravnanje::Desno;
    }
}

void brojStrane(Izvestaj& r) {
    Sekcija& p = r.dodajSekciju(s("secPodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    // The box is 1500 wide and ends at the right edge of the page width, where the text is
    // aligned.
    p.tekst(s("lblStrana"), kSirina - 1500, 40, 1500, 220, s("str. {N}"), f(8)).poravnanje =
        Poravnanje::Desno;
}

}  // namespace

Izvestaj rptPlataZbirno() {
    Izvestaj r;
    r.poljaUYu = true;  // the element names are 7-bit texts, as the layout's own
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 800);
    z.tekst(s("lblNaslov"), 0, 0, 5200, 320, s("Zbirna obra~unska lista zarada za:"), f(12, true));
    z.tekst(s("txtOznaka"), 5300, 0, kSirina - 5300, 320, QString(), f(12, true));
    Sekcija& h = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 320);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 240);
    // The four columns adjoin and fill the page: 5500 + 1300 = 6800, then 8100, 9400 and 10900.
    // The first starts right of the name's frame, which ends at 5440.
    elementi(h, d, 0,
             {{"Procenat", "Procenat", 5500, 1300},
              {"^asova", "Casova", 6800, 1300},
              {"Bodova", "Bodova", 8100, 1300},
              {"Dinara", "Dinara", 9400, 1500}},
             true);
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 700);
    u.linija(s("linUkupno"), 0, 20, kSirina, 20);
    u.tekst(s("lblUkupnoRadnika"), 0, 80, 2500, 260, s("Ukupno radnika:"), f(9, true));
    u.tekst(s("txtUkupnoRadnika"), 2600, 80, 1500, 260, QString(), f(9, true));
    u.tekst(s("lblUkupno"), 5500, 80, 2500, 260, s("Ukupno za uplatu:"), f(9, true));
    // Ends at 8100 + 2800 = 10900, so the total lines up on the right with the Dinara column above
    // it.
    u.tekst(s("txtUkupno"), 8100, 80, 2800, 260, QString(), f(9, true)).poravnanje =
        Poravnanje::Desno;
    brojStrane(r);
    return r;
}

Izvestaj rptListaPlata() {
    Izvestaj r;
    r.poljaUYu = true;
    // Joins surname and first name into one value, which the table below uses as if it were a
    // field; "Peri}" and "Ana" give "Peri} Ana". The name must stay equal to the one in the column
    // list.
    r.formula(s("Naziv"), [](const Kontekst& k) {
        return QVariant(k.vrednost(s("Fl_Prezime")).toString() + u' ' +
                        k.vrednost(s("Fl_Ime")).toString());
    });
    Sekcija& ph = r.dodajSekciju(s("PageHeader"), Oblast::ZaglavljeStrane, 1500);
    ph.tekst(s("txtNazivFirme"), 0, 0, 6000, 260, QString(), f(10, true));
    ph.tekst(s("txtAdresaFirma"), 0, 260, 6000, 240, QString(), f(9));
    ph.tekst(s("lblDatum"), kSirina - 3100, 0, 1500, 220, s("Datum {tampe:"), f(8));
    // The value comes from the print date source and not from a column of the data.
    ph.polje(s("fldDatum"), Izvor::DatumStampe, kSirina - 1600, 0, 1600, 220, f(8)).format =
        s("dd.MM.yyyy");
    ph.tekst(s("lblStrana"), kSirina - 1600, 240, 1600, 220, s("str. {N}"), f(8)).poravnanje =
        Poravnanje::Desno;
    ph.tekst(s("lblNaslov"), 0, 600, kSirina, 340, s("Lista obra~unatih zarada"), f(13, true))
        .poravnanje = Poravnanje::Centar;
    ph.tekst(s("txtObracun"), 0, 950, kSirina, 260, QString(), f(9, true)).poravnanje =
        Poravnanje::Centar;
    ph.tekst(s("txtOpis"), 0, 1210, kSirina, 260, QString(), f(9)).poravnanje = Poravnanje::Centar;
    // A second page header section, separate from the firm and title block, so that the table has
    // a section of its own for its column heads.
    Sekcija& h = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 760);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 360);
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 380);
    OpcijeTabele o;
    o.brojevi = false;
    // Fits within the 360 of the detail section and reaches below the signature line drawn at 320.
    o.visinaReda = 340;
    // The footer section is passed along with the heads and details so that the totals can be
    // placed there. The columns adjoin from 0 to 9800 + 1100 = 10900; the last one names no field,
    // since it is room for a signature.
    DodajTabelu(r, h, d, &u,
                {{{"Rbr", "", ""}, "Rad_Red_Br", 0, 500},
                 {{"Prezime i ime", "", ""}, "Naziv", 500, 2900, false, true},
                 {{"JMBG", "", ""}, "Fl_Jmbg", 3400, 1400, false, true},
                 {{"Bruto zarada", "", ""}, "Bruto", 4800, 1250, true},
                 {{"Neto zarada", "", ""}, "Neto", 6050, 1250, true},
                 {{"Za isplatu", "", ""}, "Za_Isplatu", 7300, 1250, true},
                 {{"Poslodavac", "", ""}, "Izdaci_Poslodavca", 8550, 1250, true},
                 {{"Potpis", "", ""}, "", 9800, 1100}},
                o);
    // Has to follow DodajTabelu, which creates the object looked up here; the pointer is used
    // without a check. The ordinal is shown as a whole number.
    d.objekat(s("fldRad_Red_Br"))->format = s("0");
    // Starts 50 inside the signature column, which begins at 9800, so the lines do not touch the
    // amount to the left.
    d.linija(s("linPotpis"), 9850, 320, kSirina, 320);
    u.tekst(s("lblUkupno"), 500, 60, 2500, 260, s("Ukupno:"), f(9, true));
    return r;
}

Izvestaj rptPlata() {
    Izvestaj r;
    r.ime = s("rptPlata");
    r.poljaUYu = true;
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 2560);
    z.tekst(s("txtFirma"), 0, 0, 6500, 280, QString(), f(10, true));
    z.tekst(s("lblMaticniBroj"), 6600, 0, 1800, 240, s("Mati~ni broj:"), f(8));
    z.tekst(s("txtMaticniBroj"), 8400, 0, kSirina - 8400, 240, QString(), f(8));
    z.tekst(s("lblNaslov"), 0, 400, kSirina, 320, s("Obra~unska lista zarade radnika za:"),
            f(12, true));
    // Two columns of captions with their values: the employee on the left, the run on the right.
    constexpr int kDesno = 6300;
    // Places a caption and its empty value in column 0 or 1. On the left the value is 6300 - 1900
    // - 100 = 4300 wide and ends at 6200, 100 before the right column; on the right it is 10900 -
    // 6300 - 1900 = 2700 wide and ends at the page width.
    const auto red = [&](int kolona, int vrh, const char* lbl, const char* natpis, const char* txt,
                         bool podebljan = false) {
        const int levo = kolona == 0 ? 0 : kDesno;
        const int sirina = kolona == 0 ? kDesno - 1900 - 100 : kSirina - kDesno - 1900;
        z.tekst(s(lbl), levo, vrh, 1900, 240, s(natpis), f(9));
        z.tekst(s(txt), levo + 1900, vrh, sirina, 240, QString(), f(9, podebljan));
    };
    // Rows follow each other at steps of 280, from 850 to 2250; the last ends at 2490, inside the
    // section's 2560. A further row would need a taller section.
    red(0, 850, "lblRadnik", "Radnik:", "txtIme", true);
    red(1, 850, "lblMesec", "Mesec:", "txtMesec", true);
    red(0, 1130, "lblAdresa", "Adresa:", "txtAdresa");
    red(1, 1130, "lblRadniStaz", "Radni sta`:", "txtRadniStaz");
    red(0, 1410, "lblRadnoMesto", "Radno mesto:", "txtRadnoMesto");
    red(1, 1410, "lblStart", "Broj bodova:", "txtStart");
    red(0, 1690, "lblStrucnaSprema", "Stru~na sprema:", "txtSSS");
    red(1, 1690, "lblVrednostBoda", "Vrednost boda:", "txtVrednostBoda");
    red(0, 1970, "lblKoeficijent", "Koeficijent:", "txtKoeficijent");
    red(1, 1970, "lblVrednostCasa", "Vrednost ~asa:", "txtVrednostCasa");
    red(0, 2250, "lblTekuciRacun", "Teku}i ra~un:", "txtTR");
    red(1, 2250, "lblPFC", "Pun fond ~asova:", "txtPFC");
    // The rule under the header, in the HTML file only.
    r.dodajSekciju(s("secLinijaZaglavlja"), Oblast::ZaglavljeIzvestaja, 120)
        .linija(s("linZaglavlje"), 0, 60, kSirina, 60);
    Sekcija& h = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 320);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 240);
    // The slip leaves out Bodova, though the element table has that column, and draws no frame
    // around group names.
    elementi(h, d, 0,
             {{"%", "Procenat", 6000, 1400},
              {"^asova", "Casova", 7500, 1500},
              {"Dinara", "Dinara", 9100, 1800}},
             false);
    r.dodajSekciju(s("secLinijaZaHtml"), Oblast::PodnozjeIzvestaja, 120)
        .linija(s("linKraj"), 0, 60, kSirina, 60);
    Sekcija& potpisi = r.dodajSekciju(s("Section5"), Oblast::PodnozjeIzvestaja, 900);
    potpisi.tekst(s("lblPotpisRadnik"), 500, 200, 3000, 240, s("Radnik"), f(9)).poravnanje =
        Poravnanje::Centar;
    // A line is given by its two end points, unlike a frame, which takes width and height. This
    // one spans 500 to 3500, exactly under the caption centred above it.
    potpisi.linija(s("linPotpisRadnik"), 500, 750, 3500, 750);
    potpisi.tekst(s("lblPotpisPoslodavac"), kSirina - 3500, 200, 3000, 240, s("Poslodavac"), f(9))
        .poravnanje = Poravnanje::Centar;
    potpisi.linija(s("linPotpisPoslodavac"), kSirina - 3500, 750, kSirina - 500, 750);
    // The payment order to the employee's bank.
    Sekcija& nalog = r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 1500);
    // Top 100 plus height 1300 ends at 1400, within the section's 1500.
    nalog.okvir(s("boxNalog"), 0, 100, kSirina, 1300);
    nalog.tekst(s("lblNalog"), 200, 200, kSirina - 400, 260,
                s("Nalog za radnika za upis zarade na teku}i ra~un"), f(10, true));
    // The name and account are repeated under names of their own, because txtIme and txtTR already
    // stand in the report header; both pairs need their text set.
    nalog.tekst(s("txtIme1"), 200, 550, 6000, 240, QString(), f(9, true));
    nalog.tekst(s("txtTR1"), 200, 850, 6000, 240, QString(), f(9));
    nalog.tekst(s("lblIznosZaIsplatu"), 6500, 850, 2000, 240, s("Iznos za isplatu:"), f(9));
    // Width 10900 - 8700 = 2200 ends the amount at 10700, 200 inside the frame, matching the left
    // margin.
    nalog.tekst(s("txtIznosZaIsplatu"), 8500, 850, kSirina - 8700, 240, QString(), f(9, true))
        .poravnanje = Poravnanje::Desno;
    brojStrane(r);
    return r;
}

// Rows are added by position, so this column order is a contract with every dodajRed on the table,
// including the sample of the yearly list. sirinaElementa limits the name's width.
RecordSet NoviRsElemenata(int sirinaElementa, bool sort) {
    QVector<PoljeDefinicija> p{{s("Red_Br"), AdoTip::adInteger, 4},
                               {s("Pod_Red_Br"), AdoTip::adInteger, 4},
                               {s("Element"), AdoTip::adVarChar, sirinaElementa},
                               {s("Procenat"), AdoTip::adDouble, 8},
                               {s("Casova"), AdoTip::adDouble, 8},
                               {s("Bodova"), AdoTip::adDouble, 8},
                               {s("Dinara"), AdoTip::adDouble, 8}};
    // Added last so that the first seven positions are the same with and without it; rows of a
    // table with Sort carry an eighth value.
    if (sort) p.push_back({s("Sort"), AdoTip::adInteger, 4});
    return RecordSet::napravi(p);
}

// The column names are those that rptListaPlata reads, with surname and first name kept apart for
// its formula Naziv.
RecordSet NoviRsListe() {
    return RecordSet::napravi({{s("Rad_Red_Br"), AdoTip::adSmallInt, 2},
                               {s("Fl_Prezime"), AdoTip::adVarChar, 50},
                               {s("Fl_Ime"), AdoTip::adVarChar, 30},
                               {s("Fl_Jmbg"), AdoTip::adVarChar, 15},
                               {s("Bruto"), AdoTip::adDouble, 8},
                               {s("Neto"), AdoTip::adDouble, 8},
                               {s("Za_Isplatu"), AdoTip::adDouble, 8},
                               {s("Izdaci_Poslodavca"), AdoTip::adDouble, 8}});
}

namespace {

// Two salaries in the columns of the list's data, the formula's names among them.
RecordSet primerListe() {
    RecordSet rs = NoviRsListe();
    rs.dodajRed({1, s("Peri}"), s("Ana"), s("0101990710011"), 60000.01, 45678.91, 333.27, 99.99});
    rs.dodajRed({2, s("Babi}"), s("Jovan"), s("0202985710022"), 3.333, 32109.87, 0.0, 0.01});
    rs.zavrsiUcitavanje();
    return rs;
}

// A main element, two of its lines (hours 3.333 at 99.99) and a loan line.
RecordSet primerListica() {
    // Made without Sort, so the rows below have seven values.
    RecordSet rs = NoviRsElemenata(200, false);
    rs.dodajRed({1, 0, s("Zarada"), QVariant(), QVariant(), QVariant(), 60000.01});
    rs.dodajRed({1, 1, s("Rad po vremenu"), QVariant(), 3.333, QVariant(), 333.27});
    rs.dodajRed({13, 2, s("Krediti"), QVariant(), QVariant(), QVariant(), 1500.5});
    // Order and sub-order 0 make this a loan line: its name prints plain, with no number and no
    // dot. The leading spaces and dash are part of the text itself.
    rs.dodajRed({0, 0, s("   -   Kredit za stan, Saldo: 8765,43"), QVariant(), QVariant(),
                 QVariant(), 1500.5});
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

void registruj() {
    // Registered with an empty entry in place of sample data, unlike the two below, which pass a
    // function that fills a table.
    registrujIzvestaj({s("rptPlataZbirno"), &rptPlataZbirno, {}});
    registrujIzvestaj({s("rptListaPlata"), &rptListaPlata, &primerListe});
    registrujIzvestaj({s("rptPlata"), &rptPlata, &primerListica});
}

}  // namespace zorel::rptPlate
