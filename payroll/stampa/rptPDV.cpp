/*
 * Lays out the VAT return as a single report header section that reads no data rows: its values
 * are empty text objects, filled later by name. napravi places the heading and the payer's lines,
 * then walks a table of ten rows and hands each to red, which draws the number, the wording and up
 * to two framed amounts. Positions are absolute, so the column captions and the boxes of red line
 * up only because both repeat the same offsets.
 */
#include "payroll/stampa/rptPDV.h"

#include "data/Tekst.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/TabelaIzvestaja.h"

namespace zorel::rptPDV {
namespace {

using namespace report;

constexpr int kSirinaPrijave = 10900;
// Gives both the box height, kRed - 20 = 280, and the step to the next row, kRed + 120 = 420.
constexpr int kRed = 300;

Font fontPrijave(double v, bool b = false) { return fontTabele(v, b); }

// The number also goes into object names (lblRed3, lblOpis3), so it must be unique in the table; a
// name in osnovica or pdv becomes that of the text object taking the amount.
struct RedPrijave {
    const char* broj;
    const char* opis;
    const char* osnovica;  // nullptr: no base
    const char* pdv;       // nullptr: no VAT
};

// A form row: its number, wording, the base and the VAT, right-aligned in framed boxes.
void red(Sekcija& sc, int vrh, const RedPrijave& r) {
    sc.tekst(s("lblRed") + s(r.broj), 0, vrh, 500, kRed - 40, s(r.broj), fontPrijave(8, true));
    sc.tekst(s("lblOpis") + s(r.broj), 500, vrh, 6200, kRed - 40, s(r.opis), fontPrijave(8));
    // The right column ends at 8900 + 2000, exactly kSirinaPrijave.
    for (auto [ime, levo] : {std::pair{r.osnovica, 6800}, std::pair{r.pdv, 8900}}) {
        if (!ime) continue;
        sc.okvir(s("box") + s(ime), levo, vrh, 2000, kRed - 20);
        sc.tekst(s(ime), levo + 40, vrh + 20, 1920, kRed - 60, QString(), fontPrijave(9))
            .poravnanje = Poravnanje::Desno;
    }
}

}  // namespace

Izvestaj napravi() {
    Izvestaj r;
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 7600);
    z.tekst(s("lblObrazac"), 0, 0, 2000, 260, s("Obrazac PPPDV"), fontPrijave(9, true));
    z.tekst(s("lblNaslov"), 0, 300, kSirinaPrijave, 340,
            s("PORESKA PRIJAVA POREZA NA DODATU VREDNOST"), fontPrijave(12, true))
        .poravnanje = Poravnanje::Centar;
    z.tekst(s("lblPeriod"), 0, 750, 2600, 260, s("Poreski period od:"), fontPrijave(9));
    z.tekst(s("txtOd"), 2600, 750, 1600, 260, QString(), fontPrijave(9, true));
    z.tekst(s("lblPeriodDo"), 4300, 750, 500, 260, s("do:"), fontPrijave(9));
    z.tekst(s("txtDo"), 4800, 750, 1600, 260, QString(), fontPrijave(9, true));
    z.tekst(s("lblGodina"), 6600, 750, 1000, 260, s("Godina:"), fontPrijave(9));
    z.tekst(s("txtGodina"), 7600, 750, 1000, 260, QString(), fontPrijave(9, true));
    z.tekst(s("lblPIB"), 0, 1150, 2600, 260, s("PIB:"), fontPrijave(9));
    z.tekst(s("txtPIB"), 2600, 1150, 3000, 260, QString(), fontPrijave(9, true));
    z.tekst(s("lblNaziv"), 0, 1450, 2600, 260, s("Naziv, odnosno ime i prezime:"), fontPrijave(9));
    z.tekst(s("txtNaziv"), 2600, 1450, kSirinaPrijave - 2600, 260, QString(), fontPrijave(9, true));
    // In YUSCII { is the letter š, as |, } and ~ are đ, ć and č in the rows below; they are text,
    // not placeholders.
    z.tekst(s("lblAdresa"), 0, 1750, 2600, 260, s("Sedi{te, odnosno prebivali{te:"),
            fontPrijave(9));
    z.tekst(s("txtAdresa"), 2600, 1750, kSirinaPrijave - 2600, 260, QString(),
            fontPrijave(9, true));
    z.tekst(s("lblIznosi"), 0, 2200, 6700, 260, s("Iznos u dinarima bez decimala"), fontPrijave(8));
    z.tekst(s("lblOsnovica"), 6800, 2200, 2000, 260, s("Osnovica"), fontPrijave(8, true))
        .poravnanje = Poravnanje::Centar;
    z.tekst(s("lblPDV"), 8900, 2200, 2000, 260, s("PDV"), fontPrijave(8, true)).poravnanje =
        Poravnanje::Centar;
    z.linija(s("linZaglavlje"), 0, 2480, kSirinaPrijave, 2480);
    // The sums in the wording of rows 5, 9 and 10 are not worked out here; their objects start
    // empty like the others.
    const RedPrijave redovi[] = {
        {"1", "Promet dobara i usluga oslobo|en od PDV sa pravom na odbitak prethodnog poreza",
         "txt001", nullptr},
        {"2", "Promet dobara i usluga oslobo|en od PDV bez prava na odbitak prethodnog poreza",
         "txt002", nullptr},
        {"3", "Promet dobara i usluga po op{toj stopi", "txt003", "txt003PDV"},
        {"4", "Promet dobara i usluga po posebnoj stopi", "txt004", "txt004PDV"},
        {"5", "Zbir (1+2+3+4)", "txt005", "txt005PDV"},
        {"6", "Prethodni porez pla}en prilikom uvoza", "txt006", "txt006PDV"},
        {"7", "PDV nadoknada pla}ena poljoprivredniku", "txt007", "txt007PDV"},
        {"8", "Prethodni porez, osim prethodnog poreza iz ta~. 6 i 7", "txt008", "txt008PDV"},
        {"9", "Zbir (6+7+8)", "txt009", "txt009PDV"},
        {"10", "Iznos PDV u poreskom periodu (5-9)", nullptr, "txtPDV"},
    };
    // Row 10 stands at 2600 + 9 * 420 = 6380 and its box ends at 6660, inside the section's 7600;
    // check that height when adding rows.
    int vrh = 2600;
    for (const RedPrijave& x : redovi) {
        red(z, vrh, x);
        vrh += kRed + 120;
    }
    return r;
}

void registruj() { registrujIzvestaj({s("rptPDV"), &napravi, {}}); }

}  // namespace zorel::rptPDV
