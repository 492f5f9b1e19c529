#include "payroll/stampa/rptPPP.h"

#include "core/modStandardneFunkcije.h"
#include "data/RecordSet.h"
#include "data/Tekst.h"
#include "payroll/stampa/PPP.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/TabelaIzvestaja.h"

namespace zorel::rptPPP {
namespace {

using namespace report;

constexpr int kSirinaPPP = 10900;
// Thirteen boxes take 13 * 240 = 3120, so a JMBG starting at kJmbg = 500 ends at 3620, just short
// of kNaziv = 3700.
constexpr int kKutijaPPP = 240;

Font fp(double v, bool b = false) { return fontTabele(v, b); }

// The box name is the prefix with its number, txtPIB and 3 giving txtPIB3; the bare prefix stays
// free for the source object in part I.
QString nazivKutije(const char* prefiks, int n) { return s(prefiks) + QString::number(n); }

// Hands back the object it was given, so a call that creates an object can be wrapped in place.
Objekat& centarPPP(Objekat& o) {
    o.poravnanje = Poravnanje::Centar;
    return o;
}

// `broj` boxes prefix1 .. prefixN from `levo`, box 1 at the right; fields of the formulas
// f<prefix>N when `polja`.
void kutijePPP(Sekcija& sc, const char* prefiks, int broj, int levo, int vrh, bool polja = false) {
    for (int n = 1; n <= broj; ++n) {
        // Counts from the right: with nine boxes at 4600, box 1 lands at 4600 + 8 * 240 = 6520 and
        // box 9 at 4600.
        const int x = levo + (broj - n) * kKutijaPPP;
        sc.okvir(s("box") + nazivKutije(prefiks, n), x, vrh, kKutijaPPP, kKutijaPPP);
        // With polja the box is bound to a formula that formuleKutija must have registered under
        // the same prefix; without it the box is an empty text that waits for Section1_Format.
        centarPPP(polja ? sc.polje(nazivKutije(prefiks, n), s("f") + nazivKutije(prefiks, n), x,
                                   vrh + 10, kKutijaPPP, kKutijaPPP - 20, fp(8))
                        : sc.tekst(nazivKutije(prefiks, n), x, vrh + 10, kKutijaPPP,
                                   kKutijaPPP - 20, QString(), fp(8)));
    }
}

// One source text and the run of boxes it fills: broj boxes of the prefix kutija, starting at
// number od. With nula the places beyond the text get "0" instead of a blank.
struct Okvir {
    const char* izvor;
    const char* kutija;
    int od, broj;
    bool nula;
};
// The phone number and its area code share the txtTelefon boxes: the number takes 1 to 7, the code
// 8 to 10. The counts must match the boxes drawn in rptPPP_1.
const Okvir kOkviri[] = {{"txtPIB", "txtPIB", 1, 9, false},
                         {"txtJMBG", "txtJMBG", 1, 13, true},
                         {"txtMaticniBroj", "txtMaticniBroj", 1, 8, true},
                         {"txtTelefon", "txtTelefon", 1, 7, false},
                         {"txtTelefonPozivni", "txtTelefon", 8, 3, false},
                         {"txtBrojPrimalaca", "txtBrojPrimalaca", 1, 6, false}};

void nasloviPPP(Sekcija& z, const char* deo) {
    z.tekst(s("lblObrazac"), kSirinaPPP - 2000, 0, 2000, 240, s("Obrazac PPP"), fp(9, true))
        .poravnanje = Poravnanje::Desno;
    z.tekst(s("lblNaslov"), 0, 300, kSirinaPPP, 260, s(deo), fp(9, true));
    z.tekst(s("lblUDin"), kSirinaPPP - 2500, 300, 2500, 260, s("(u din. bez para)"), fp(8))
        .poravnanje = Poravnanje::Desno;
}

// Columns of parts II and III: left, width.
constexpr int kRb = 0, kJmbg = 500, kNaziv = 3700, kAdresa = 5600, kIznosi = 7500;
constexpr int kIznos = 9 * 160;

// Draws nine narrow boxes for one amount, which hold up to 999999999. An even kolona gives the
// left column at 7500, an odd one the right at 9200; box 1 is again the rightmost, 8 * 160 = 1280
// from the column's edge.
void kutijeIznosa(Sekcija& d, const char* prefiks, int kolona, int vrh) {
    for (int n = 1; n <= 9; ++n) {
        const int x = kIznosi + (kolona % 2) * 1700 + (9 - n) * 160;
        d.okvir(s("box") + nazivKutije(prefiks, n), x, vrh, 160, 220);
        // The field is bound to the formula "f" plus its own name, for example ftxtPorez1 for
        // txtPorez1.
        centarPPP(d.polje(nazivKutije(prefiks, n), s("f") + nazivKutije(prefiks, n), x, vrh + 10,
                          160, 200, fp(7)));
    }
}

// Registers one formula per box, each returning the nth character from the right of the column's
// text. The lambda keeps the kolona pointer, not a copy of the string, so callers must pass text
// that outlives the report, as the literals here do.
void formuleKutija(Izvestaj& r, const char* prefiks, const char* kolona, int broj) {
    for (int n = 1; n <= broj; ++n)
        r.formula(s("f") + nazivKutije(prefiks, n), [kolona, n](const Kontekst& k) {
            const QVariant v = k.vrednost(QLatin1String(kolona));
            // An empty column leaves its boxes blank; only a column with text is filled up with
            // zeros. The text 2469 thus puts 9 in box 1, 2 in box 4 and 0 in boxes 5 to 9.
            const QString t = modStandardneFunkcije::DajTekstPolja(v).trimmed();
            return QVariant(t.isEmpty() ? QString()
                                        : modStandardneFunkcije::CifraSDesnaIliNula(t, n));
        });
}

// Parts II and III differ only in the title and in the words saying who bears the contributions,
// so both come from here and a change of layout reaches both.
Izvestaj primalacaPPP(const char* naslov, const char* naTeret) {
    Izvestaj r;
    r.poljaUYu = true;  // the rows' texts are YUSCII, as the form's own
    // The captions run down to 1840 + 170 = 2010 and the closing line is at 2080, so the section
    // has little room left for another caption line.
    Sekcija& z = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 2100);
    nasloviPPP(z, naslov);
    z.linija(s("linGlava"), 0, 640, kSirinaPPP, 640);
    z.tekst(s("lblRed"), kRb, 680, 500, 220, s("Red. "), fp(7, true));
    z.tekst(s("lblBr"), kRb, 900, 500, 220, s("br."), fp(7, true));
    z.tekst(s("lblJMBG"), kJmbg, 680, 3200, 220, s("JMBG"), fp(7, true));
    z.tekst(s("lblNaziv"), kNaziv, 680, 1900, 440, s("Prezime i ime primaoca prihoda"), fp(7, true))
        .mozeRasti = true;
    z.tekst(s("lblAdresa"), kAdresa, 680, 1900, 440, s(" Prebivali{te-boravi{te i adresa"),
            fp(7, true))
        .mozeRasti = true;
    // The amount captions in the order of the detail's rows of boxes: left and right column.
    const int desno = kIznosi + 1700;
    const struct {
        const char* ime;
        int levo, vrh;
        const char* tekst;
    } natpisi[] = {{"lblOporeziviPrihod", kIznosi, 680, "Oporezivi prihod"},
                   {"lblPorez1", desno, 680, "Porez na dohodak "},
                   {"lblPorez2", desno, 850, "gra|ana"},
                   {"lblDoprinosZdravstvo", kIznosi, 1100, "Doprinos za zdravstveno"},
                   {"lblNaTeret1", kIznosi, 1270, naTeret},
                   {"lblDoprinosPIO1", desno, 1100, "Doprinos za penzijsko"},
                   {"lblDoprinosPIO2", desno, 1270, "i invalidsko osiguranje"},
                   {"lblNaTeret2", desno, 1440, naTeret},
                   {"lblDoprinosNezaposleni1", kIznosi, 1500, "Doprinos za osiguranje"},
                   {"lblDoprinosNezaposleni2", kIznosi, 1670, "za slu~aj nezaposlenosti"},
                   {"lblNaTeret3", kIznosi, 1840, naTeret}};
    for (const auto& n : natpisi)
        z.tekst(s(n.ime), n.levo, n.vrh, 1650, 170, s(n.tekst), fp(6, true));
    z.linija(s("linKolone"), 0, 2080, kSirinaPPP, 2080);

    // The count of formulas must equal the count of boxes: nine for each amount, as in
    // kutijeIznosa, and thirteen for the JMBG below. The prefixes are those given to the box calls
    // in the detail section.
    for (auto [prefiks, kolona] :
         {std::pair{"txtOporeziviPrihod", "Oporezivi_Prihod"}, std::pair{"txtPorez", "Porez"},
          std::pair{"txtDoprinosZdravstvo", "Doprinos_Zdravstvo"},
          std::pair{"txtDoprinosPIO", "Doprinos_PIO"},
          std::pair{"txtDoprinosNezaposleni", "Doprinos_Nezaposleni"}})
        formuleKutija(r, prefiks, kolona, 9);
    formuleKutija(r, "txtJMBG", "JMBG", 13);

    // Three lines of boxes at 20, 270 and 520, each 220 high, end at 740; the rule at 755 closes
    // the row within the height of 760.
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 760);
    // The ordinal comes from the report's own row counter, not from a column.
    d.polje(s("fldRedBr"), Izvor::RedniBroj, kRb, 20, 450, 220, fp(8)).poravnanje =
        Poravnanje::Centar;
    // The source fields stay hidden; the boxes print them.
    for (auto [ime, kolona] :
         {std::pair{"fldJMBG", "JMBG"}, std::pair{"fldOporeziviPrihod", "Oporezivi_Prihod"},
          std::pair{"fldPorez", "Porez"}, std::pair{"fldDoprinosPIO", "Doprinos_PIO"},
          std::pair{"fldDoprinosZdravstvo", "Doprinos_Zdravstvo"},
          std::pair{"fldDoprinosNezaposleni", "Doprinos_Nezaposleni"}})
        d.polje(s(ime), s(kolona), 0, 0, 100, 0).vidljiv = false;
    kutijePPP(d, "txtJMBG", 13, kJmbg, 20, true);
    // Name and address may grow, so a long text wraps in its narrow column instead of being cut.
    d.polje(s("fldNaziv"), s("Fl_Naziv"), kNaziv, 20, 1850, 700, fp(7)).mozeRasti = true;
    d.polje(s("fldAdresa"), s("Fl_Adresa"), kAdresa, 20, 1850, 700, fp(7)).mozeRasti = true;
    // The second argument picks the left or right column and the last one the line. This order has
    // to follow the captions above: income and tax, then health and pension, then unemployment
    // alone on the left.
    kutijeIznosa(d, "txtOporeziviPrihod", 0, 20);
    kutijeIznosa(d, "txtPorez", 1, 20);
    kutijeIznosa(d, "txtDoprinosZdravstvo", 0, 270);
    kutijeIznosa(d, "txtDoprinosPIO", 1, 270);
    kutijeIznosa(d, "txtDoprinosNezaposleni", 0, 520);
    d.linija(s("linRed"), 0, 755, kSirinaPPP, 755);
    return r;
}

// Sample rows for parts II and III. The source has FL_IME, FL_PREZIME and Fl_JMBG while the layout
// reads Fl_Naziv and JMBG, so the row goes through ppp::RedoviPapira rather than straight to the
// report.
RecordSet primerPPP() {
    RecordSet izvor = RecordSet::napravi({{s("FL_IME"), AdoTip::adVarWChar, 30},
                                          {s("FL_PREZIME"), AdoTip::adVarWChar, 50},
                                          {s("Fl_JMBG"), AdoTip::adVarWChar, 13},
                                          {s("Fl_Adresa"), AdoTip::adVarWChar, 50},
                                          {s("MES_NAZIV"), AdoTip::adVarWChar, 50},
                                          {s("Oporezivi_Prihod"), AdoTip::adDouble, 8},
                                          {s("Porez"), AdoTip::adDouble, 8},
                                          {s("Doprinos_PIO"), AdoTip::adDouble, 8},
                                          {s("Doprinos_Zdravstvo"), AdoTip::adDouble, 8},
                                          {s("Doprinos_Nezaposleni"), AdoTip::adDouble, 8}});
    // The values are given by position and must keep the order of the columns above.
    izvor.dodajRed({s("Petar"), s("Petrovi\u0107"), s("0101980710011"), s("Knez Mihailova 1"),
                    s("Beograd"), 12345.5, 2469.2, 1728.4, 759.2, 92.6});
    izvor.zavrsiUcitavanje();
    RecordSet r;
    QString g;
    // The result comes back through r; the text g is required by the call but not used here.
    ppp::RedoviPapira(izvor, ppp::Deo::II, r, g);
    return r;
}

}  // namespace

Izvestaj rptPPP_1() {
    Izvestaj r;
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 9800);
    z.tekst(s("lblObrazac"), kSirinaPPP - 2000, 0, 2000, 240, s("Obrazac PPP"), fp(9, true))
        .poravnanje = Poravnanje::Desno;
    z.tekst(s("lblMinistarstvo"), 0, 0, 6000, 240, s("MINISTARSTVO FINANSIJA I EKONOMIJE"),
            fp(9, true));
    centarPPP(z.tekst(s("lblNaslov1"), 0, 500, kSirinaPPP, 260,
                      s("POJEDINA^NA PORESKA PRIJAVA O OBRA^UNATOM I PLA]ENIM DOPRINOSIMA"),
                      fp(10, true)));
    centarPPP(z.tekst(s("lblNaslov2"), 0, 780, kSirinaPPP, 260,
                      s("ZA OBAVEZNO SOCIJALNO OSIGURANJE PO ODBITKU NA TERET PRIMAOCA PRIHODA"),
                      fp(10, true)));
    centarPPP(z.tekst(s("txtGodina"), 0, 1060, kSirinaPPP, 260, QString(), fp(10, true)));
    z.tekst(s("lblPodaci"), 0, 1500, kSirinaPPP, 260, s("I. PODACI O PORESKOM PLACU:"),
            fp(9, true));
    // Left edge of the values; the captions stop 100 before it.
    const int x = 4600;
    // The vrh values are repeated as plain numbers where the values are placed below, so moving a
    // row means changing both places. Rows are 400 apart and each rule lies 380 down, 20 above the
    // next row.
    const struct {
        const char* lbl;
        const char* natpis;
        int vrh;
    } redovi[] = {{"lbl1", "1. Poreski identifikacioni broj - PIB", 1900},
                  {"lbl2", "2. Jedinstveni mati~ni broj gra|ana - JMBG", 2300},
                  {"lbl3", "3. Mati~ni broj", 2700},
                  {"lbl4", "4. Naziv", 3100},
                  {"lbl5", "5. Prezime i ime", 3500},
                  {"lbl6", "6. Sedi{te / Prebivali{te - boravi{te", 3900},
                  {"lbl7", "7. Ulica i broj", 4300},
                  {"lbl8", "8. Telefon - faks", 4700},
                  {"lbl9",
                   "9. Broj primalaca prihoda za koje se podnosi pojedina~na poreska "
                   "prijava",
                   5100}};
    for (const auto& red : redovi) {
        z.tekst(s(red.lbl), 0, red.vrh, x - 100, 360, s(red.natpis), fp(8)).mozeRasti = true;
        z.linija(s("lin") + s(red.lbl), 0, red.vrh + 380, kSirinaPPP, red.vrh + 380);
    }
    // The sources of the boxes (hidden by the format handler), then the boxes.
    z.tekst(s("txtPIB"), x, 1900, 3000, 240, QString(), fp(9));
    // The boxes lie over the source text at the same spot, so the source has to be hidden before
    // printing or both would show.
    kutijePPP(z, "txtPIB", 9, x, 1900);
    z.tekst(s("txtJMBG"), x, 2300, 3200, 240, QString(), fp(9));
    kutijePPP(z, "txtJMBG", 13, x, 2300);
    z.tekst(s("txtMaticniBroj"), x, 2700, 3000, 240, QString(), fp(9));
    kutijePPP(z, "txtMaticniBroj", 8, x, 2700);
    z.tekst(s("txtFirma"), x, 3100, kSirinaPPP - x, 240, QString(), fp(9, true));
    z.tekst(s("txtPrezimeIme"), x, 3500, kSirinaPPP - x, 240, QString(), fp(9, true));
    z.tekst(s("txtSediste"), x, 3900, kSirinaPPP - x, 240, QString(), fp(9, true));
    z.tekst(s("txtAdresa"), x, 4300, kSirinaPPP - x, 240, QString(), fp(9, true));
    z.tekst(s("txtTelefonPozivni"), x, 4700, 800, 240, QString(), fp(9));
    z.tekst(s("txtTelefon"), x + 900, 4700, 2000, 240, QString(), fp(9));
    // Box 10 to 8 the area code, a gap, box 7 to 1 the number.
    for (int n = 1; n <= 10; ++n) {
        // kutijePPP cannot leave a gap, so these ten are placed here. Box 8 starts at 4600 + 2 *
        // 240 = 5080 and ends at 5320; box 7 is moved by 120 and starts at 5440.
        const int xb = x + (10 - n) * kKutijaPPP + (n <= 7 ? 120 : 0);
        z.okvir(s("box") + nazivKutije("txtTelefon", n), xb, 4700, kKutijaPPP, kKutijaPPP);
        centarPPP(z.tekst(nazivKutije("txtTelefon", n), xb, 4710, kKutijaPPP, kKutijaPPP - 20,
                          QString(), fp(8)));
    }
    z.tekst(s("txtBrojPrimalaca"), x, 5100, 2000, 240, QString(), fp(9));
    kutijePPP(z, "txtBrojPrimalaca", 6, x, 5100);

    z.tekst(s("lblPopunio"), 0, 6000, 4000, 240, s("Poresku prijavu popunio:"), fp(8));
    z.linija(s("linMesto"), 0, 6700, 3500, 6700);
    centarPPP(z.tekst(s("lblMesto"), 0, 6720, 3500, 240, s("(mesto i datum)"), fp(7)));
    centarPPP(z.tekst(s("lblMP"), 4400, 6500, 1500, 240, s("M.P."), fp(8)));
    z.linija(s("linPotpis"), 6800, 6700, kSirinaPPP, 6700);
    centarPPP(z.tekst(s("lblPotpis"), 6800, 6720, kSirinaPPP - 6800, 240,
                      s("(Potpis odgovornog lica)"), fp(7)));
    // Below this rule is the tax office's part; apart from the two captions it stays empty down to
    // the section's end at 9800.
    z.linija(s("linPU"), 0, 7300, kSirinaPPP, 7300);
    z.tekst(s("lblPU"), 0, 7400, 4000, 240, s("popunjava Poreska uprava:"), fp(8, true));
    z.tekst(s("lblPotvrda"), 6800, 7400, 4000, 240, s("Potvrda o prijemu prijave:"), fp(8));
    return r;
}

// Reads the source texts without changing them, so a second run gives the same boxes. A missing
// source leaves its boxes as they were, and a missing box is skipped.
void Section1_Format(Izvestaj& r) {
    for (const Okvir& o : kOkviri) {
        Objekat* izvor = r.objekat(s(o.izvor));
        if (!izvor) continue;
        const QString t = izvor->tekst.trimmed();
        // k counts characters from the right of the source, while the box number is shifted by od:
        // for the area code 011, k = 1 puts its last 1 in box 8 and k = 3 its 0 in box 10. Unlike
        // in formuleKutija, an empty text is passed on as it is.
        for (int k = 1; k <= o.broj; ++k)
            if (Objekat* b = r.objekat(nazivKutije(o.kutija, o.od + k - 1)))
                b->tekst = o.nula ? modStandardneFunkcije::CifraSDesnaIliNula(t, k)
                                  : modStandardneFunkcije::CifraSDesna(t, k);
        izvor->vidljiv = false;
    }
}

Izvestaj rptPPP_2() {
    return primalacaPPP("II. PODACI O PRIMAOCIMA PRIHODA IZ RADNOG ODNOSA - FIZI^KIM LICIMA",
                        "na teret primaoca prihoda");
}

Izvestaj rptPPP_3() {
    return primalacaPPP("III. PODACI O PRIMAOCIMA PRIHODA VAN RADNOG ODNOSA - FIZI^KIM LICIMA",
                        "na teret zaposlenog");
}

// No column is read here, so poljaUYu is not set; the rows given to the report only decide how
// many numbered frames are printed.
Izvestaj rptPPP_4() {
    Izvestaj r;
    Sekcija& z = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 1200);
    nasloviPPP(z, "IV. PODACI O PRIMAOCIMA PRIHODA - PRAVNIM LICIMA");
    z.linija(s("linGlava"), 0, 640, kSirinaPPP, 640);
    z.tekst(s("lblRed"), 0, 680, 500, 220, s("Red. "), fp(7, true));
    z.tekst(s("lblBr"), 0, 900, 500, 220, s("br."), fp(7, true));
    z.tekst(s("lblNaziv1"), 600, 680, 5500, 220,
            s("Naziv primaoca prihoda - pravnog lica, sedi{te i adresa "), fp(7, true));
    z.tekst(s("lblNaziv2"), 600, 900, 5500, 220, s("i PIB"), fp(7, true));
    z.tekst(s("lblOporeziviPrihod"), 6300, 680, 2200, 220, s("Oporezivi prihod"), fp(7, true));
    z.tekst(s("lblPorez"), 8600, 680, 2300, 220, s("Porez na dobit po odbitku"), fp(7, true));
    z.linija(s("linKolone"), 0, 1180, kSirinaPPP, 1180);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 500);
    d.polje(s("fldRedBr"), Izvor::RedniBroj, 0, 20, 450, 220, fp(8)).poravnanje =
        Poravnanje::Centar;
    // The frames repeat the left edges of the captions, 600, 6300 and 8600, and the last ends at
    // 8600 + 2300 = kSirinaPPP.
    d.okvir(s("boxNaziv"), 600, 0, 5600, 480);
    d.okvir(s("boxOporeziviPrihod"), 6300, 0, 2200, 480);
    d.okvir(s("boxPorez"), 8600, 0, 2300, 480);
    d.linija(s("linRed"), 0, 495, kSirinaPPP, 495);
    return r;
}

void registruj() {
    registrujIzvestaj({s("rptPPP_1"), &rptPPP_1, {}});
    registrujIzvestaj({s("rptPPP_2"), &rptPPP_2, &primerPPP});
    registrujIzvestaj({s("rptPPP_3"), &rptPPP_3, &primerPPP});
    registrujIzvestaj({s("rptPPP_4"), &rptPPP_4, &ppp::PrazniRedovi});
    registrujPojedinacni();
}

}  // namespace zorel::rptPPP
