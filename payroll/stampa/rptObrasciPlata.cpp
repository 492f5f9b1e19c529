/*
 * Builds the layouts of four payroll forms: the return for tax on wages, its specification by
 * municipality, the contributions return OD-1 and the landscape wage overview NZ-1. Positions are
 * mostly fixed numbers, so the rows of a section and its height have to be changed together. Three
 * forms let DodajTabelu make the table and then adjust the finished objects, found as "fld" plus
 * the field name, and frame the cells. The specification places its cells itself and reads the
 * record by column position. Empty text objects are there to be filled by name, and registruj
 * pairs each builder with sample rows.
 */
#include "payroll/stampa/rptObrasciPlata.h"

#include "data/Tekst.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/TabelaIzvestaja.h"

namespace zorel::rptObrasciPlata {
namespace {

using namespace report;

// Right edge of the portrait forms. Their last columns end exactly here: 8600 + 2300, 9000 + 1900
// and 9300 + 1600.
constexpr int kSirinaObrasca = 10900;
// Right edge of the landscape NZ-1, whose last column is 14080 + 1800.
constexpr int kSirinaNZ1 = 15880;
// Whole numbers with grouped thousands. The final 0 in the pattern makes a zero print as a digit,
// not as a blank.
const QString kCeo = QStringLiteral("##,##0");

Font fo(double v, bool b = false) { return fontTabele(v, b); }

// Like centar below, returns the object it was given, so that a call can be nested and continued,
// as in desno(d.polje(...)).format = kCeo.
Objekat& desno(Objekat& o) {
    o.poravnanje = Poravnanje::Desno;
    return o;
}
Objekat& centar(Objekat& o) {
    o.poravnanje = Poravnanje::Centar;
    return o;
}

// A label and the text object beside it.
void podatak(Sekcija& sc, const char* lbl, const char* natpis, const char* txt, int vrh,
             int levo = 0, int sirinaNatpisa = 2900, int sirina = 4500) {
    // With the default arguments the label takes 0 to 2900 and the value 2900 to 7400. The value
    // object starts empty, and `txt` is the name to fill it by.
    sc.tekst(s(lbl), levo, vrh, sirinaNatpisa, 240, s(natpis), fo(9));
    sc.tekst(s(txt), levo + sirinaNatpisa, vrh, sirina, 240, QString(), fo(9, true));
}

// The detail row's cells framed to the bottom of a row that grew.
void okviriReda(Sekcija& d, std::initializer_list<std::pair<int, int>> kolone) {
    // Names the boxes boxRed1, boxRed2 and so on. d.visina is just their starting height;
    // doDnaSekcije stretches them with the printed row. The pairs of left and width repeat those
    // given to DodajTabelu, so a column that moves has to be changed in both lists.
    int i = 0;
    for (const auto& [levo, sirina] : kolone)
        d.okvir(s("boxRed") + QString::number(++i), levo, 0, sirina, d.visina).doDnaSekcije = true;
}

// The closing block of the OPJ return.
void potpisiOPJ(Sekcija& sc) {
    // The offsets are fixed numbers for the width 10900, so this block does not suit a landscape
    // form. Its lowest lines lie at 2400, within the 2600 of the footer that rptOPJ_Jan_2005 adds
    // for it.
    sc.tekst(s("lblTvrdi"), 0, 100, kSirinaObrasca, 240,
             s("Da su iskazani podaci u ovoj poreskoj prijavi ta~ni, tvrdi i overava:"), fo(8));
    centar(sc.tekst(s("lblPopunio"), 0, 450, 4500, 240, s("PORESKU PRIJAVU POPUNIO"), fo(8, true)));
    centar(sc.tekst(s("lblOdgovorno"), 6400, 450, 4500, 240, s("ODGOVORNO LICE ISPLATIOCA"),
                    fo(8, true)));
    sc.linija(s("linPopunio"), 300, 1000, 4200, 1000);
    sc.linija(s("linOdgovorno"), 6700, 1000, 10600, 1000);
    centar(sc.tekst(s("lblMP"), 4700, 800, 1500, 240, s("M.P."), fo(8)));
    sc.tekst(s("lblMesto"), 0, 1200, kSirinaObrasca, 240,
             s("U _______________________________ , dana ______________20____. godine"), fo(8));
    sc.linija(s("linKontrola"), 0, 1550, kSirinaObrasca, 1550);
    sc.tekst(s("lblKontrola1"), 0, 1620, 5000, 240, s("Poresku prijavu u Poreskoj upravi "), fo(8));
    sc.tekst(s("lblKontrola2"), 0, 1860, 5000, 240, s("kontrolisali:"), fo(8));
    sc.tekst(s("lblPotvrda"), 6400, 1620, 4500, 240, s("Potvrda o prijemu"), fo(8, true));
    sc.linija(s("linKontrolisali"), 300, 2400, 4200, 2400);
    sc.linija(s("linPotvrda"), 6700, 2400, 10600, 2400);
}

// The payer's block of a return: name, tax and registration numbers, seat and activity code.
void isplatilac(Sekcija& z, int vrh) {
    // Takes five rows of 260 and returns nothing, so a caller has to keep 1300 free below `vrh`.
    // Name and seat get 8000 instead of the usual 4500, which brings them to the right edge at
    // 2900 + 8000 = 10900.
    podatak(z, "lblFirma", "Isplatilac:", "txtFirma", vrh, 0, 2900, 8000);
    podatak(z, "lblPIB", "PIB:", "txtPIB", vrh + 260);
    podatak(z, "lblMaticniBroj", "Mati~ni broj:", "txtMaticniBroj", vrh + 520);
    podatak(z, "lblSediste", "Sedi{te isplatioca:", "txtSediste", vrh + 780, 0, 2900, 8000);
    podatak(z, "lblSifraDelatnosti", "[ifra delatnosti isplatioca:", "txtSifraDelatnosti",
            vrh + 1040);
}

// The Red_Br cell and the number fields of a form line: whole dinars, grouped.
void celiBrojevi(Sekcija& d, std::initializer_list<const char*> polja) {
    // Has to run after DodajTabelu, which creates the "fld" objects. A name in the list must be a
    // column of that table, as the result of objekat is used at once. Text columns are left out of
    // the list and keep their format.
    for (const char* p : polja) d.objekat(s("fld") + s(p))->format = kCeo;
}

}  // namespace

// The header's offsets are worked out by hand: the payer block starts at 2300 and ends at 3580,
// the account row follows at 3640, and the note at 4020 ends at 4260, inside the height of 4300.
// Moving one part means moving those below it.
Izvestaj rptOPJ_Jan_2005() {
    Izvestaj r;
    r.poljaUYu = true;  // the lines' texts are the program's own 7-bit texts
    Sekcija& z = r.dodajSekciju(s("ReportHeader"), Oblast::ZaglavljeIzvestaja, 4300);
    z.tekst(s("lblRepublika"), 0, 0, 4000, 240, s("REPUBLIKA SRBIJA"), fo(8, true));
    z.tekst(s("lblMinistarstvo"), 0, 240, 4000, 240, s("MINISTARSTVO FINANSIJA"), fo(8, true));
    z.tekst(s("lblUprava"), 0, 480, 4000, 240, s("-PORESKA UPRAVA-"), fo(8, true));
    z.tekst(s("lblOrganizaciona"), 0, 760, 2600, 240, s("Organizaciona jedinica"), fo(8));
    z.linija(s("linOrganizaciona"), 2600, 980, 5600, 980);
    desno(z.tekst(s("lblObrazac"), 7900, 0, 3000, 260, s("Obrazac PP OPJ"), fo(10, true)));
    centar(z.tekst(s("lblNaslov"), 0, 1100, kSirinaObrasca, 300,
                   s("PORESKA PRIJAVA O OBRA^UNATOM I PLA]ENOM POREZU NA ZARADE "), fo(11, true)));
    centar(z.tekst(s("lblIsplataZaMesec"), 0, 1420, kSirinaObrasca, 240, s("isplata za mesec"),
                   fo(8)));
    centar(z.tekst(s("txtIsplataZaMesec"), 0, 1680, kSirinaObrasca, 260, QString(), fo(9, true)));
    centar(z.tekst(s("txtIsplataIzvrsena"), 0, 1940, kSirinaObrasca, 260, QString(), fo(9)));
    isplatilac(z, 2300);
    z.tekst(s("lblUplatniRacun"), 0, 3640, 2900, 240, s("Uplatni ra~un poreza na zarade:"), fo(9));
    // The account has a ruled line and no text object, so there is nothing here for the program to
    // fill. The line spans 2900 to 7400, the same as a value placed by podatak.
    z.linija(s("linUplatniRacun"), 2900, 3860, 7400, 3860);
    desno(z.tekst(s("lblCeliBrojevi"), 6000, 4020, 4900, 240,
                  s("Unose se celi brojevi bez decimala"), fo(8)));

    Sekcija& h = r.dodajSekciju(s("PageHeader"), Oblast::ZaglavljeStrane, 720);
    Sekcija& d = r.dodajSekciju(s("Detail"), Oblast::Detalji, 300);
    // No number format is set in the options; celiBrojevi puts it on the two number columns once
    // the table exists.
    OpcijeTabele o;
    o.brojevi = false;
    o.visinaReda = 240;
    o.velicinaNaslova = 7.5;
    DodajTabelu(r, h, d, nullptr,
                {{{"Red.", "br.", ""}, "Red_Br", 0, 700, false, true},
                 {{"O P I S", "", ""}, "Opis", 700, 6400, false, true},
                 {{"Broj", "zaposlenih/", "anga`. lica"}, "Broj_Zaposlenih", 7100, 1500},
                 {{"Iznos", "", ""}, "Iznos", 8600, 2300}},
                o);
    celiBrojevi(d, {"Broj_Zaposlenih", "Iznos"});
    // The cells are 240 high in a section of 300. A top of 30 leaves 30 above and 30 below, which
    // keeps the text clear of the frames.
    for (const char* p : {"fldRed_Br", "fldOpis", "fldBroj_Zaposlenih", "fldIznos"})
        d.objekat(s(p))->vrh = 30;
    okviriReda(d, {{0, 700}, {700, 6400}, {7100, 1500}, {8600, 2300}});
    potpisiOPJ(r.dodajSekciju(s("ReportFooter"), Oblast::PodnozjeIzvestaja, 2600));
    return r;
}

Izvestaj rptOPJ_Spec() {
    Izvestaj r;
    r.poljaUYu = true;  // the rows are copied to YUSCII
    // The definition "Opj_Spec" binds the columns by position.
    const char* const kolone[] = {"Kol_Red_Br", "Kol_Sifra", "Kol_Naziv", "Kol_Porez",
                                  "Kol_Doprinos2"};
    // Starts at 1 because position 0, the row number, is not read from the record. Position 1
    // feeds Kol_Sifra, 2 Kol_Naziv, 3 Kol_Porez and 4 Kol_Doprinos2. The lambda copies i, since it
    // is called later with a Kontekst, when the loop variable no longer exists.
    for (int i = 1; i < 5; ++i)
        r.formula(s(kolone[i]), [i](const Kontekst& k) { return k.kolona(i); });
    Sekcija& z = r.dodajSekciju(s("ReportHeader"), Oblast::ZaglavljeIzvestaja, 1500);
    desno(z.tekst(s("Text2"), 7900, 0, 3000, 260, s("PP OPJ"), fo(10, true)));
    centar(z.tekst(s("Text3"), 0, 350, kSirinaObrasca, 300, s("SPECIFIKACIJA UZ PORESKU PRIJAVU"),
                   fo(11, true)));
    centar(
        z.tekst(s("lblIsplataZaMesec"), 0, 680, kSirinaObrasca, 240, s("isplata za mesec"), fo(8)));
    z.tekst(s("txtPIB"), 0, 1050, 6000, 260, QString(), fo(9, true));

    Sekcija& h = r.dodajSekciju(s("PageHeader"), Oblast::ZaglavljeStrane, 520);
    // One list of left and width draws the frames of both the heading and the rows, so those two
    // stay aligned. The texts and fields have their own numbers, 20 to 60 inside the left edge of
    // a cell, and have to be moved by hand.
    const std::pair<int, int> celije[] = {
        {0, 800}, {800, 1800}, {2600, 4400}, {7000, 2000}, {9000, 1900}};
    // The counter is not reset between the two loops that use it: the headings become boxNaslov1
    // to boxNaslov5 and the row boxes further down boxRed6 to boxRed10.
    int i = 0;
    for (const auto& [levo, sirina] : celije)
        h.okvir(s("boxNaslov") + QString::number(++i), levo, 0, sirina, 500);
    centar(h.tekst(s("lblRedBr"), 20, 130, 760, 240, s("Red. br."), fo(8, true)));
    centar(h.tekst(s("txtSifraOpstine"), 820, 130, 1760, 240, s("[ifra op{tine"), fo(8, true)));
    centar(h.tekst(s("txtNazivOpstine"), 2620, 130, 4360, 240, s("Naziv op{tine"), fo(8, true)));
    centar(h.tekst(s("lblPorez"), 7020, 20, 1860, 460, s("Porez na dohodak gra|ana"), fo(8, true)))
        .mozeRasti = true;
    // Created without a caption, so the fifth column has no title until one is set under this
    // name. Its total, txtUkupnoP, starts empty in the same way.
    centar(h.tekst(s("lblNaTeretPoslodavca"), 9020, 130, 1860, 240, QString(), fo(8, true)));

    Sekcija& d = r.dodajSekciju(s("Detail"), Oblast::Detalji, 260);
    // The number comes from the report's row counter, so it follows the printed order whatever
    // position 0 of the record holds.
    d.polje(s("fldRedBr"), Izvor::RedniBroj, 20, 10, 700, 240, fo(8)).poravnanje =
        Poravnanje::Desno;
    // The source is the name of a formula, not of a record field, so it has to be the same string
    // that was passed to r.formula above.
    d.polje(s("fldSifra"), s(kolone[1]), 860, 10, 1700, 240, fo(8));
    d.polje(s("fldNaziv"), s(kolone[2]), 2660, 10, 4300, 240, fo(8));
    desno(d.polje(s("fldPorez"), s(kolone[3]), 7040, 10, 1820, 240, fo(8))).format = kCeo;
    desno(d.polje(s("fldDoprinos2"), s(kolone[4]), 9040, 10, 1820, 240, fo(8))).format = kCeo;
    // None of the fields is set to grow, so a row stays 260 high and plain boxes are enough,
    // without the stretching that okviriReda asks for.
    for (const auto& [levo, sirina] : celije)
        d.okvir(s("boxRed") + QString::number(++i), levo, 0, sirina, 260);

    Sekcija& u = r.dodajSekciju(s("ReportFooter"), Oblast::PodnozjeIzvestaja, 400);
    u.tekst(s("lblUkupno"), 2660, 80, 2000, 260, s("Ukupno:"), fo(9, true));
    // The totals are plain texts, not sums computed by the report: whoever prints it has to set
    // them. They share left and width with fldPorez and fldDoprinos2, so the figures line up under
    // their columns.
    desno(u.tekst(s("txtUkupno"), 7040, 80, 1820, 260, QString(), fo(9, true)));
    desno(u.tekst(s("txtUkupnoP"), 9040, 80, 1820, 260, QString(), fo(9, true)));
    u.linija(s("linUkupno"), 0, 40, kSirinaObrasca, 40);
    return r;
}

Izvestaj rptOD1() {
    Izvestaj r;
    r.poljaUYu = true;
    Sekcija& z = r.dodajSekciju(s("ReportHeader"), Oblast::ZaglavljeIzvestaja, 3400);
    z.tekst(s("lblRepublika"), 0, 0, 4000, 240, s("REPUBLIKA SRBIJA"), fo(8, true));
    z.tekst(s("lblUprava"), 0, 240, 4000, 240, s("-PORESKA UPRAVA-"), fo(8, true));
    desno(z.tekst(s("lblObrazac"), 7900, 0, 3000, 260, s("Obrazac PP OD-1"), fo(10, true)));
    // The title is one long text and may grow past its 520. By the set height it ends at 560 + 520
    // = 1080, and the month row starts 60 lower.
    Objekat& n = centar(z.tekst(
        s("lblNaslov"), 0, 560, kSirinaObrasca, 520,
        s("PORESKA PRIJAVA O OBRA^UNATIM I PLA]ENIM DOPRINOSIMA ZA OBAVEZNO SOCIJALNO "
          "OSIGURANJE NA NAKNADE ZARADA KOJE SE ISPLA]UJU U IME I ZA RA^UN DRUGIH ISPLATILACA"),
        fo(10, true)));
    n.mozeRasti = true;
    // "Za mesec: ..." and "; <type>" meet in the middle.
    desno(z.tekst(s("txtZaMesec"), 0, 1140, 5600, 260, QString(), fo(9, true)));
    z.tekst(s("txtVrstaIsplate"), 5600, 1140, 5300, 260, QString(), fo(9, true));
    podatak(z, "lblDatumIsplate", "Datum isplate:", "txtDatumIsplate", 1420, 0, 2900, 3000);
    isplatilac(z, 1800);

    Sekcija& h = r.dodajSekciju(s("PageHeader"), Oblast::ZaglavljeStrane, 1000);
    Sekcija& d = r.dodajSekciju(s("Detail"), Oblast::Detalji, 300);
    OpcijeTabele o;
    o.brojevi = false;
    // Equal to the height of the page header section added above, so the two numbers have to
    // change together. The height is needed for S_01 and S_02, whose headings have three lines.
    o.visinaNaslova = 1000;
    o.visinaReda = 240;
    o.velicinaNaslova = 7;
    DodajTabelu(
        r, h, d, nullptr,
        {{{"Red.", "br.", ""}, "RedBr", 0, 700, false, true},
         {{"O P I S", "", ""}, "Opis", 700, 4600, false, true},
         {{"Porodiljsko odsustvo,", "nega deteta i", "posebna nega deteta"}, "S_01", 5300, 2000},
         {{"Privremena spre~enost", "za rad - bolovanje", "preko 30 dana"}, "S_02", 7300, 2000},
         {{"Invalidnina", "", ""}, "S_03", 9300, 1600}},
        o);
    // The three amounts get the whole number format; RedBr and Opis hold text and are left alone.
    celiBrojevi(d, {"S_01", "S_02", "S_03"});
    for (const char* p : {"fldRedBr", "fldOpis", "fldS_01", "fldS_02", "fldS_03"})
        d.objekat(s(p))->vrh = 30;
    okviriReda(d, {{0, 700}, {700, 4600}, {5300, 2000}, {7300, 2000}, {9300, 1600}});
    return r;
}

Izvestaj rptNZ1() {
    Izvestaj r;
    r.poljaUYu = true;
    r.strana.orijentacija = Orijentacija::Polozeno;
    Sekcija& z = r.dodajSekciju(s("ReportHeader"), Oblast::ZaglavljeIzvestaja, 1500);
    z.tekst(s("txtFirma"), 0, 0, 9000, 260, QString(), fo(10, true));
    desno(
        z.tekst(s("lblObrazac"), kSirinaNZ1 - 3000, 0, 3000, 260, s("Obrazac NZ-1"), fo(10, true)));
    centar(z.tekst(s("lblNaslov"), 0, 400, kSirinaNZ1, 300, s("PREGLED ZARADA ZAPOSLENIH ZA MESEC"),
                   fo(11, true)));
    centar(z.tekst(s("txtVrstaIsplate"), 0, 720, kSirinaNZ1, 260, QString(), fo(10, true)));
    podatak(z, "lblTekuciRacun", "Teku}i ra~un:", "txtTekuciRacun", 1120, 0, 1800, 7000);

    Sekcija& h = r.dodajSekciju(s("PageHeader"), Oblast::ZaglavljeStrane, 740);
    Sekcija& d = r.dodajSekciju(s("Detail"), Oblast::Detalji, 300);
    // Added before the table is built, because DodajTabelu takes its address. The eight money
    // columns carry the extra flag that goes with a footer; the code here adds the line and the
    // label "Ukupno:" but no total fields of its own.
    Sekcija& u = r.dodajSekciju(s("ReportFooter"), Oblast::PodnozjeIzvestaja, 1400);
    OpcijeTabele o;
    o.brojevi = false;
    o.visinaReda = 280;
    o.velicinaNaslova = 7.5;
    DodajTabelu(r, h, d, &u,
                {{{"Red.", "br.", ""}, "RedBr", 0, 700},
                 {{"Prezime i ime", "", ""}, "Naziv", 700, 3580, false, true},
                 {{"Zarada", "", ""}, "Zarada", 4280, 1400, true},
                 {{"Zarada", "60 %", ""}, "Zarada60", 5680, 1400, true},
                 {{"Zarada", "30 %", ""}, "Zarada30", 7080, 1400, true},
                 {{"Poreska", "osnovica", ""}, "Osnovica", 8480, 1400, true},
                 {{"Porez", "", ""}, "Porez", 9880, 1200, true},
                 {{"Za isplatu", "", ""}, "Za_Isplatu", 11080, 1500, true},
                 {{"Doprinosi", "", ""}, "Doprinosi", 12580, 1500, true},
                 {{"Ukupno", "", ""}, "Ukupno", 14080, 1800, true}},
                o);
    // A long name must not stretch its row, so the employees' rows keep one height.
    d.objekat(s("fldNaziv"))->mozeRasti = false;
    // The same ten lefts and widths as in the table above, ending at 14080 + 1800 = 15880.
    okviriReda(d, {{0, 700},
                   {700, 3580},
                   {4280, 1400},
                   {5680, 1400},
                   {7080, 1400},
                   {8480, 1400},
                   {9880, 1200},
                   {11080, 1500},
                   {12580, 1500},
                   {14080, 1800}});
    u.linija(s("linUkupno"), 0, 20, kSirinaNZ1, 20);
    u.tekst(s("lblUkupno"), 720, 80, 3000, 260, s("Ukupno:"), fo(8, true));
    // The firm's name appears twice, as txtFirma in the header and under this second name in the
    // footer, so both objects have to be set.
    u.tekst(s("txtFirma2"), 0, 700, 7000, 260, QString(), fo(9, true));
    centar(u.tekst(s("lblMP"), 7400, 700, 1200, 260, s("M.P."), fo(9)));
    centar(
        u.tekst(s("lblOdgovorno"), kSirinaNZ1 - 4500, 700, 4500, 260, s("Odgovorno lice"), fo(9)));
    u.linija(s("linOdgovorno"), kSirinaNZ1 - 4200, 1250, kSirinaNZ1 - 300, 1250);
    return r;
}

// An empty record set with the fields that rptOD1 names in its table; a field renamed in one has
// to be renamed in the other. RedBr is text because a line number is written with its dot, as "2."
// in the sample.
RecordSet NoviRsOD1() {
    return RecordSet::napravi({{s("RedBr"), AdoTip::adVarChar, 10},
                               {s("Opis"), AdoTip::adVarWChar, 200},
                               {s("S_01"), AdoTip::adDouble, 8},
                               {s("S_02"), AdoTip::adDouble, 8},
                               {s("S_03"), AdoTip::adDouble, 8}});
}

// The counterpart for rptNZ1. RedBr is an integer here, and its table column accordingly goes
// without the text flag. The order of the fields fixes the order of the values passed to dodajRed.
RecordSet NoviRsNZ1() {
    return RecordSet::napravi({{s("RedBr"), AdoTip::adInteger, 4},
                               {s("Naziv"), AdoTip::adVarWChar, 200},
                               {s("Zarada"), AdoTip::adDouble, 8},
                               {s("Zarada60"), AdoTip::adDouble, 8},
                               {s("Zarada30"), AdoTip::adDouble, 8},
                               {s("Osnovica"), AdoTip::adDouble, 8},
                               {s("Porez"), AdoTip::adDouble, 8},
                               {s("Za_Isplatu"), AdoTip::adDouble, 8},
                               {s("Doprinosi"), AdoTip::adDouble, 8},
                               {s("Ukupno"), AdoTip::adDouble, 8}});
}

namespace {

// The first row is a heading line with both numbers null, so the sample covers lines without
// figures. The second has an amount long enough to need two grouping marks.
RecordSet primerOPJ() {
    RecordSet rs = RecordSet::napravi({{s("Red_br"), AdoTip::adVarWChar, 5},
                                       {s("Opis"), AdoTip::adVarWChar, 150},
                                       {s("Broj_Zaposlenih"), AdoTip::adInteger, 4},
                                       {s("Iznos"), AdoTip::adInteger, 4}});
    rs.dodajRed({s("I"), s("ZARADA I DRUGA PRIMANJA ZAPOSLENIH"), QVariant(), QVariant()});
    rs.dodajRed({s("1."), s("Ispla}ena zarada zaposlenima-osnovica poreza"), 3, 1234567});
    rs.zavrsiUcitavanje();
    return rs;
}

// rptOPJ_Spec reads by position, so the order of these fields matters and their names do not.
// Red_Br is not printed from the record, but it has to stay at 0 to keep Sifra at 1, Naziv at 2
// and Porez at 3.
RecordSet primerSpecifikacije() {
    RecordSet rs = RecordSet::napravi({{s("Red_Br"), AdoTip::adInteger, 4},
                                       {s("Sifra"), AdoTip::adVarWChar, 15},
                                       {s("Naziv"), AdoTip::adVarWChar, 150},
                                       {s("Porez"), AdoTip::adDouble, 8}});
    rs.dodajRed({1, s("70106"), s("Palilula"), 12346.0});
    rs.dodajRed({2, s("70203"), s("^a~ak"), 3.0});
    rs.zavrsiUcitavanje();
    return rs;
}

// Starts from NoviRsOD1, so the sample has the same fields as the real form. The zero in S_03
// shows how an empty category looks: kCeo prints it as 0.
RecordSet primerOD1() {
    RecordSet rs = NoviRsOD1();
    rs.dodajRed({s("2."), s("Iznos obra~un zarade - osnovica"), 32759.0, 17241.0, 0.0});
    rs.zavrsiUcitavanje();
    return rs;
}

// The ten values follow the order in NoviRsNZ1. Some, such as 99.99 and 3.333, are not whole, so
// the sample shows how the table's default format treats decimals.
RecordSet primerNZ1() {
    RecordSet rs = NoviRsNZ1();
    rs.dodajRed({1, s("Peri} Ana"), 99.99, 0.0, 0.0, 3.333, 1.0, 60.0, 30.0, 100.0});
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

// Builders and sample functions are passed as pointers, so no layout or record set is made until
// the registry's user calls them. The samples are defined in the reopened unnamed namespace above,
// after the NoviRs functions that two of them call.
void registruj() {
    registrujIzvestaj({s("rptOPJ_Jan_2005"), &rptOPJ_Jan_2005, &primerOPJ});
    registrujIzvestaj({s("rptOPJ_Spec"), &rptOPJ_Spec, &primerSpecifikacije});
    registrujIzvestaj({s("rptOD1"), &rptOD1, &primerOD1});
    registrujIzvestaj({s("rptNZ1"), &rptNZ1, &primerNZ1});
}

}  // namespace zorel::rptObrasciPlata
