// The certificate of one income recipient a page: the payer, the running number and the date,
// the recipient, the table of income kinds with their four amounts in whole dinars, the
// contribution base and the signatures.
#include "data/RecordSet.h"
#include "data/Tekst.h"
#include "payroll/stampa/PotvrdaPPP.h"
#include "payroll/stampa/rptPPP.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::rptPPP {
namespace {

using namespace report;

// The four amount columns fill the width exactly: 4500 + 4 * 1600 = 10900.
constexpr int kSirinaP = 10900;
// The table: the ordinal, the kind of income and the four amounts.
constexpr int kRbrP = 0, kVrstaP = 500, kIznosiP = 4500, kIznosP = 1600;
// The rows' positions and everything under the table are worked out from these three, so the table
// can be moved or resized here alone.
constexpr int kVrhTabeleP = 4700, kGlavaP = 520, kRedP = 300;

// The layout's three faces.
Font fontP(const char* ime, double v, bool b = false) {
    Font f;
    f.ime = s(ime);
    f.velicina = v;
    f.podebljan = b;
    return f;
}
// ZurichCond serves the table's captions, Arial the labels and data, Times New Roman the titles.
Font fzP(double v, bool b = false) { return fontP("ZurichCond", v, b); }
Font faP(double v, bool b = false) { return fontP("Arial", v, b); }
Font ftP(double v, bool b = false) { return fontP("Times New Roman", v, b); }

// A row of the table: its ordinal, its text, the columns' suffix (none: no amounts).
struct RedPotvrde {
    // Printed ordinal only, empty for the group headings and the total; object names use a running
    // count instead.
    const char* rbr;
    const char* tekst;
    // Added to each name in kKoloneP to give the column: "_Radi" makes Oporezivi_Prihod_Radi,
    // Porez_Radi and so on. nullptr leaves the row's four frames empty.
    const char* sufiks;
    // Sets the text and the amounts in bold, for the two group headings and for the total.
    bool naslov;
};
// The order is the printed order. A new suffix needs its four columns in the rows of
// ppp::NoviRsPotvrda, while a row without amounts needs nothing else.
constexpr RedPotvrde kRedoviP[] = {
    {"", "PRIHODI IZ RADNOG ODNOSA", nullptr, true},
    {"1.", "Zarada i druga li~na primanja zaposlenog", "_Radi", false},
    {"2.", "Ugovorena naknada za privremene poslove", nullptr, false},
    {"", "PRIHODI VAN RADNOG ODNOSA", nullptr, true},
    {"3.", "Prihod od autorskih i drugih prava", "_Neradi_2", false},
    {"4.", "Prihod od kapitala", "_Neradi_3", false},
    {"5.", "Prihod od zakupa nepokretnosti", "_Neradi_4", false},
    {"6.", "Dobitak od igara na sre}u", "_Neradi_5_1", false},
    {"7.", "Prihod od osiguranja lica", "_Neradi_5_2", false},
    {"8.", "Prihod sportista i sportskih stru~njaka", nullptr, false},
    {"9.", "Drugi prihodi (ugovor o delu i dr.)", "_Neradi_Ostalo", false},
    {"", "Ukupno", "_Ukupno", true}};

// The order must follow the amount captions in tabelaP, which are placed by position and not tied
// to these names.
constexpr const char* kKoloneP[] = {"Oporezivi_Prihod", "Porez", "Doprinos", "Osnovica"};

// Puts a caption and, right where it ends, the field for a column. The field is named after the
// column (PIB gives fldPIB), so placing the same column twice would repeat a name.
void natpisPoljeP(Sekcija& d, const char* lbl, const char* natpis, int levo, int vrh, int sirina,
                  const char* polje, int sirinaPolja) {
    d.tekst(s(lbl), levo, vrh, sirina, 260, s(natpis), faP(9));
    d.polje(s("fld") + s(polje), s(polje), levo + sirina, vrh, sirinaPolja, 260, faP(9, true));
}

// Draws the table into the detail section, so its amounts come from the same row as the recipient
// above it.
void tabelaP(Sekcija& d) {
    d.tekst(s("lblOporeziviPrihodi"), 0, kVrhTabeleP - 560, 8600, 260,
            s("Oporezivi prihodi iz kojih je isplatilac obustavio i platio porez i doprinose po "
              "odbitku"),
            fzP(10, true));
    d.tekst(s("lblUDin"), kSirinaP - 2200, kVrhTabeleP - 280, 2200, 240, s("(u din. bez para)"),
            faP(8))
        .poravnanje = Poravnanje::Desno;
    const struct {
        const char* ime;
        int levo, sirina;
        const char* prvi;
        const char* drugi;
    } glave[] = {
        {"Rbr", kRbrP, kVrstaP - kRbrP, "Rbr", ""},
        {"VrstaPrihoda", kVrstaP, kIznosiP - kVrstaP, "Vrsta prihoda", ""},
        {"OporeziviPrihod", kIznosiP, kIznosP, "Oporezivi", "prihod"},
        {"Porez", kIznosiP + kIznosP, kIznosP, "Porez na", "dohodak gra|ana"},
        {"Doprinosi", kIznosiP + 2 * kIznosP, kIznosP, "Doprinosi za", "socijalno osiguranje"},
        {"OsnovicaZaPorez", kIznosiP + 3 * kIznosP, kIznosP, "Osnovica za", "godi{nji porez"}};
    for (const auto& g : glave) {
        d.okvir(s("boxGlava") + s(g.ime), g.levo, kVrhTabeleP, g.sirina, kGlavaP);
        // A one-line caption is lowered to 140 to sit near the middle of the 520 high head; a
        // two-line one starts at 30, with its second line at 260.
        const int vrh = *g.drugi ? kVrhTabeleP + 30 : kVrhTabeleP + 140;
        d.tekst(s("lbl") + s(g.ime), g.levo, vrh, g.sirina, 230, s(g.prvi), fzP(8, true))
            .poravnanje = Poravnanje::Centar;
        if (*g.drugi)
            d.tekst(s("lbl") + s(g.ime) + u'2', g.levo, kVrhTabeleP + 260, g.sirina, 230,
                    s(g.drugi), fzP(8, true))
                .poravnanje = Poravnanje::Centar;
    }
    int vrh = kVrhTabeleP + kGlavaP;
    // Counts all the rows, headings too, to keep object names unique: the row printed as "1." is
    // the second, so its objects are lblRbr2 and lblVrsta2.
    int n = 0;
    for (const RedPotvrde& red : kRedoviP) {
        const QString broj = QString::number(++n);
        d.okvir(s("boxRbr") + broj, kRbrP, vrh, kVrstaP - kRbrP, kRedP);
        d.okvir(s("boxVrsta") + broj, kVrstaP, vrh, kIznosiP - kVrstaP, kRedP);
        d.tekst(s("lblRbr") + broj, kRbrP, vrh + 40, kVrstaP - kRbrP, 230, s(red.rbr), faP(8))
            .poravnanje = Poravnanje::Centar;
        d.tekst(s("lblVrsta") + broj, kVrstaP + 60, vrh + 40, kIznosiP - kVrstaP - 80, 230,
                s(red.tekst), red.naslov ? faP(8, true) : faP(8));
        for (int k = 0; k < 4; ++k) {
            const int levo = kIznosiP + k * kIznosP;
            // The frame comes before the suffix test, so rows without amounts still show a
            // complete grid. Frames are named by row number (boxPorez2), fields by column
            // (fldPorez_Radi).
            d.okvir(s("box") + s(kKoloneP[k]) + broj, levo, vrh, kIznosP, kRedP);
            if (!red.sufiks) continue;
            Objekat& p =
                d.polje(s("fld") + s(kKoloneP[k]) + s(red.sufiks), s(kKoloneP[k]) + s(red.sufiks),
                        levo + 40, vrh + 40, kIznosP - 80, 230, faP(8, red.naslov));
            // Rounds only in print; the row keeps its decimals, so printed amounts may differ by a
            // dinar from the printed total.
            p.format = s("#,##0");
            p.poravnanje = Poravnanje::Desno;
        }
        vrh += kRedP;
    }
}

// One sample row, given by position: six texts, eight groups of four amounts in the order of the
// suffixes in kRedoviP, and the contribution base last, 6 + 32 + 1 = 39 values.
RecordSet primerPotvrde() {
    RecordSet rs = ppp::NoviRsPotvrda();
    QVector<QVariant> red{s("100200300"), s("Alfa d.o.o."),     s("11080 Zemun"),
                          s("Peri} Ana"), s("Glavna 1, Zemun"), s("0101990710011")};
    red << 60000.01 << 6000.0 << 11940.0 << 42060.01;
    // Five kinds of income without a value, _Neradi_2 to _Neradi_5_2, left null rather than zero.
    for (int i = 0; i < 5; ++i) red << QVariant() << QVariant() << QVariant() << QVariant();
    red << 333.27 << 66.65 << 0.0 << 266.62;
    // The totals are the sums of the two filled groups, such as 60000.01 + 333.27 = 60333.28 for
    // the income; keep them in step when changing either. The last value is the separate
    // contribution base.
    red << 60333.28 << 6066.65 << 11940.0 << 42326.63 << 59999.99;
    rs.dodajRed(red);
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

// One detail section holds the whole certificate, so each row of data yields a complete form. The
// tax year, the day and the year of the date are text objects, not columns; they are set once and
// are the same on all certificates of a run.
Izvestaj rptPPP_Pojedinacni() {
    Izvestaj r;
    r.ime = s("rptPPP_Pojedinacni");
    r.poljaUYu = true;  // the rows' texts are YUSCII, as the form's own
    Sekcija& d = r.dodajSekciju(s("Detail"), Oblast::Detalji, 12000);
    // Starts a new page after each recipient; without it the next certificate would follow on
    // directly.
    d.noviListPosle = true;
    d.tekst(s("lblNaslov"), 0, 0, kSirinaP, 340,
            s("Potvrda o pla}enim porezima i doprinosima po odbitku"), ftP(14, true))
        .poravnanje = Poravnanje::Centar;
    d.tekst(s("lblPodnaslov"), 0, 380, kSirinaP, 300, s("Izvod iz Pojedina~ne poreske prijave"),
            ftP(12))
        .poravnanje = Poravnanje::Centar;
    d.tekst(s("txtPoreskaGodina"), 0, 720, kSirinaP, 300, QString(), ftP(12, true)).poravnanje =
        Poravnanje::Centar;

    natpisPoljeP(d, "lblPIB", "Poreski identifikacioni broj - PIB isplatioca:", 0, 1400, 4300,
                 "PIB", 2600);
    natpisPoljeP(d, "lblFirma", "Naziv isplatioca:", 0, 1700, 2200, "Firma", 5600);
    natpisPoljeP(d, "lblSediste", "Sedi{te isplatioca:", 0, 2000, 2200, "Sediste", 5600);
    d.tekst(s("lblBroj"), 8200, 1400, 800, 260, s("Broj:"), faP(9));
    // The certificate's number is its place in the run, so a different selection or order of rows
    // gives a recipient another number.
    Objekat& broj = d.polje(s("fldBroj"), Izvor::RedniBroj, 9000, 1400, 1900, 260, faP(9, true));
    broj.format = s("0");
    d.tekst(s("lblDatum"), 8200, 2000, 800, 260, s("Datum"), faP(9));
    d.tekst(s("txtDan"), 9000, 2000, 700, 260, QString(), faP(9, true));
    d.tekst(s("txtGodina"), 9700, 2000, 1200, 260, QString(), faP(9, true));

    natpisPoljeP(d, "lblImePrezime", "Ime i prezime:", 0, 2700, 2200, "Fl_Naziv", 8700);
    natpisPoljeP(d, "lblAdresa", "Adresa:", 0, 3000, 2200, "Fl_Adresa", 8700);
    natpisPoljeP(d, "lblJMBG", "JMBG:", 0, 3300, 2200, "JMBG", 3000);

    tabelaP(d);
    // Follows the length of the table: 4700 + 520 + 12 * 300 + 300 = 9120. The signature lines
    // then fall at 9120 + 1200 + 800 = 11120, so the section's 12000 leaves room for two more rows
    // of 300.
    const int ispod = kVrhTabeleP + kGlavaP + int(std::size(kRedoviP)) * kRedP + 300;
    d.tekst(s("lblOsnovica"), 0, ispod, 2800, 260, s("Osnovica za doprinose:"), faP(9));
    // The plain Osnovica column is the base for contributions, apart from the table's Osnovica_
    // columns, which stand under the caption of the yearly tax base.
    Objekat& o = d.polje(s("fldOsnovica"), s("Osnovica"), 2800, ispod, 2000, 260, faP(9, true));
    o.format = s("#,##0");
    o.poravnanje = Poravnanje::Desno;
    const int potpis = ispod + 1200;
    d.tekst(s("lblPopunio"), 0, potpis, 3500, 260, s("Potvrdu popunio"), faP(9)).poravnanje =
        Poravnanje::Centar;
    d.linija(s("linPopunio"), 0, potpis + 800, 3500, potpis + 800);
    d.tekst(s("lblOdgovornoLice"), kSirinaP - 3500, potpis, 3500, 260, s("Odgovorno lice"), faP(9))
        .poravnanje = Poravnanje::Centar;
    d.linija(s("linOdgovornoLice"), kSirinaP - 3500, potpis + 800, kSirinaP, potpis + 800);
    return r;
}

// Called from registruj, since this report shares the namespace but is built apart from the four
// parts.
void registrujPojedinacni() {
    registrujIzvestaj({s("rptPPP_Pojedinacni"), &rptPPP_Pojedinacni, &primerPotvrde});
}

}  // namespace zorel::rptPPP
