/*
 * Builds the printed layout of the balance sheet and income statement in four sections: report
 * header, page header, detail line and report footer. napravi() starts an empty report, adds each
 * section and passes it straight to the helper that draws it. The column edges in kKolone are
 * shared by the page header and the detail line, so captions, rules and fields stay aligned when
 * an edge moves. Value texts are created empty and are reached later by object name, which makes
 * the names part of the contract. registruj() hands over the builder together with a two-row
 * sample.
 */
#include "payroll/stampa/rptBilansUspeha.h"

#include "data/RecordSet.h"
#include "data/Tekst.h"
#include "payroll/stampa/Bilansi.h"
#include "ui/report/RegistarIzvestaja.h"

#include <tuple>

namespace zorel::rptBilansUspeha {
namespace {

using namespace report;

// Full printed width, also the last edge in kKolone. The header's two boxes fill it: 5300, a gap
// of 300, then 5300.
constexpr int kSirinaBilansa = 10900;
// The columns: account groups, position, AOP, note, the current and the previous year.
constexpr int kKolone[] = {0, 1500, 6700, 7300, 8100, 9500, kSirinaBilansa};

Font zcBilansa(double v, bool b = false) { return {s("ZurichCond"), v, b, false}; }

// Returns the same object, so it can wrap a creating call and still let the caller set more on it,
// as the title does.
Objekat& centarBilansa(Objekat& o) {
    o.poravnanje = Poravnanje::Centar;
    return o;
}

// A framed cell with its label on top and, when named, the text object below it.
void celijaBilansa(Sekcija& z, const QString& ime, int levo, int vrh, int sirina,
                   const char* natpis, const char* tekst) {
    // The height of 520 holds the label from 20 to 240 and the value from 260 to 500.
    z.okvir(s("box") + ime, levo, vrh, sirina, 520);
    centarBilansa(z.tekst(s("lbl") + ime, levo, vrh + 20, sirina, 220, s(natpis), zcBilansa(7)));
    if (tekst)
        centarBilansa(
            z.tekst(s(tekst), levo, vrh + 260, sirina, 240, QString(), zcBilansa(9, true)));
}

void zaglavljeBilansa(Sekcija& z) {
    // The firm's box.
    z.okvir(s("boxPravnoLice"), 0, 0, 5300, 800);
    centarBilansa(z.tekst(s("lblPravnoLice"), 0, 20, 5300, 240,
                          s("Popunjava pravno lice - preduzetnik"), zcBilansa(8, true)));
    // The three cells are 1700, 1600 and 2000 wide, together the 5300 of the firm's box, and their
    // bottom at 280 + 520 = 800 meets its lower edge.
    celijaBilansa(z, s("MaticniBroj"), 0, 280, 1700, "Mati~ni broj", "txtMaticniBroj");
    celijaBilansa(z, s("SifraDelatnosti"), 1700, 280, 1600, "[ifra delatnosti",
                  "txtSifraDelatnosti");
    celijaBilansa(z, s("PIB"), 3300, 280, 2000, "PIB", "txtPIB");
    // The registry's box, left empty.
    z.okvir(s("boxAgencija"), 5600, 0, 5300, 800);
    centarBilansa(z.tekst(s("lblAgencija"), 5600, 20, 5300, 240,
                          s("Popunjava Agencija za privredne registre"), zcBilansa(8, true)));
    celijaBilansa(z, s("VrstaPosla"), 5600, 280, 1100, "Vrsta posla", nullptr);
    int levo = 6700;
    // The printed number also forms the object names, such as boxCelija19. Eleven cells of 382
    // fill the space from 6700 to the right edge, to within 2 units.
    for (const char* broj : {"1", "2", "3", "19", "20", "21", "22", "23", "24", "25", "26"}) {
        celijaBilansa(z, s("Celija") + s(broj), levo, 280, 382, broj, nullptr);
        levo += 382;
    }
    z.tekst(s("lblNaziv"), 0, 950, 900, 260, s("Naziv"), zcBilansa(9));
    // The width is the full width less the 900 taken by the label, so the value ends at the right
    // edge of the form.
    z.tekst(s("txtFirma"), 900, 950, kSirinaBilansa - 900, 260, QString(), zcBilansa(10, true));
    z.tekst(s("lblSediste"), 0, 1230, 900, 260, s("Sedi{te"), zcBilansa(9));
    z.tekst(s("txtSediste"), 900, 1230, kSirinaBilansa - 900, 260, QString(), zcBilansa(10));
    z.tekst(s("txtTR"), 900, 1510, kSirinaBilansa - 900, 260, QString(), zcBilansa(9));
    Objekat& naslov = centarBilansa(z.tekst(s("txtNaslov"), 0, 1900, kSirinaBilansa, 360,
                                            s("BILANS USPEHA\r"), zcBilansa(14, true)));
    naslov.mozeRasti = true;  // the carriage return breaks the line, not drawn
    centarBilansa(
        z.tekst(s("txtDatum"), 0, 2300, kSirinaBilansa, 260, QString(), zcBilansa(10, true)));
    z.tekst(s("lblJedinica"), 8300, 2620, 2600, 240, s("-  u hiljadama dinara  -"), zcBilansa(8))
        .poravnanje = Poravnanje::Desno;
}

void zaglavljeStraneBilansa(Sekcija& h) {
    // Two caption lines for each column; a column that needs one line still gets its second text
    // object, with an empty text.
    const char* const naslovi[][2] = {
        {"Grupa ra~una,", "ra~un"}, {"P O Z I C I J A ", ""}, {"AOP", ""},
        {"Napomena", "broj"},       {"Teku}a", "godina"},     {"Prethodna", "godina"}};
    h.okvir(s("boxZaglavlje"), 0, 0, kSirinaBilansa, 900);
    // One caption spans both amount columns, from 8100 to 10900, and the rule at 260 parts it from
    // the two year captions.
    centarBilansa(h.tekst(s("lblIznos"), kKolone[4], 20, kKolone[6] - kKolone[4], 220,
                          s("I z n o s"), zcBilansa(8, true)));
    h.linija(s("linIznos"), kKolone[4], 260, kKolone[6], 260);
    for (int i = 0; i < 6; ++i) {
        const int levo = kKolone[i], sirina = kKolone[i + 1] - kKolone[i];
        const QString n = QString::number(i + 1);
        // The first column needs no rule because the frame closes it on the left. The rule between
        // the two years (i = 5) starts at 260, otherwise it would cut through the shared amount
        // caption.
        if (i > 0) h.linija(s("linKolona") + n, levo, i >= 5 ? 260 : 0, levo, 900);
        // The year captions start below the rule at 260; the other columns have no shared caption
        // above them and start higher.
        const int vrh = i >= 4 ? 300 : 150;
        centarBilansa(h.tekst(s("lblKolona") + n, levo, vrh, sirina, 220, s(naslovi[i][0]),
                              zcBilansa(8, true)));
        centarBilansa(h.tekst(s("lblKolona") + n + s("b"), levo, vrh + 220, sirina, 220,
                              s(naslovi[i][1]), zcBilansa(8, true)));
        centarBilansa(h.tekst(s("lblBroj") + n, levo, 920, sirina, 200, n, zcBilansa(7)));
    }
    h.okvir(s("boxBrojevi"), 0, 900, kSirinaBilansa, 240);
}

void detaljiBilansa(Izvestaj& r, Sekcija& d) {
    // The position's carriage returns divide it into lines.
    r.formula(s("PozicijaURedovima"), [](const Kontekst& k) -> QVariant {
        // The replacement works on a temporary text, so the data keep their carriage returns;
        // fldPozicija reads this formula instead of Pozicija.
        return k.vrednost(s("Pozicija")).toString().replace(u'\r', u'\n');
    });
    const struct {
        const char* ime;
        const char* izvor;
        int kolona;
        Poravnanje p;
    } polja[] = {{"fldGrupa", "Grupa", 0, Poravnanje::Centar},
                 {"fldPozicija", "PozicijaURedovima", 1, Poravnanje::Levo},
                 {"fldAOP", "AOP", 2, Poravnanje::Centar},
                 {"fldNapomena", "Napomena", 3, Poravnanje::Centar}};
    for (const auto& p : polja) {
        // A margin of 40 on each side keeps the text off the rules: the position column from 1500
        // to 6700 gives a field at 1540 that is 5120 wide.
        Objekat& o = d.polje(s(p.ime), s(p.izvor), kKolone[p.kolona] + 40, 30,
                             kKolone[p.kolona + 1] - kKolone[p.kolona] - 80, 220, zcBilansa(8));
        o.poravnanje = p.p;
        o.mozeRasti = true;
    }
    // Two pairs of fields over the same two amounts, differing in name and format. They lie at the
    // same place, so one pair has to be hidden before printing.
    for (const auto& [ime, izvor, kolona, format] :
         {std::tuple{"fldTGCeli", "Iznos_TG", 4, "##,##0"},
          std::tuple{"fldPGCeli", "Iznos_PG", 5, "##,##0"},
          std::tuple{"fldTGDecimalni", "Iznos_TG", 4, "##,##0.00"},
          std::tuple{"fldPGDecimalni", "Iznos_PG", 5, "##,##0.00"}}) {
        Objekat& o = d.polje(s(ime), s(izvor), kKolone[kolona] + 40, 30,
                             kKolone[kolona + 1] - kKolone[kolona] - 80, 220, zcBilansa(8, true));
        o.poravnanje = Poravnanje::Desno;
        o.format = s(format);
    }
    // The fields above may grow past the initial height, so the frame and the column rules are
    // tied to the bottom of the section instead of ending at a fixed height.
    d.okvir(s("boxRed"), 0, 0, kSirinaBilansa, d.visina).doDnaSekcije = true;
    // Only the five inner edges; the frame draws the two outer ones.
    for (int i = 1; i < 6; ++i)
        d.linija(s("linRed") + QString::number(i), kKolone[i], 0, kKolone[i], d.visina)
            .doDnaSekcije = true;
}

// Fixed captions and empty rules to be filled in by hand, with no value for the caller to set. The
// rules for place and date lie 220 below the top of their captions, so that writing sits level
// with them.
void podnozjeBilansa(Sekcija& u) {
    u.tekst(s("lblOdgovorno"), 0, 300, 5000, 240,
            s("Lice odgovorno za sastavljanje finansijskog izve{taja"), zcBilansa(8));
    u.linija(s("linOdgovorno"), 0, 900, 4500, 900);
    u.tekst(s("lblU"), 0, 1200, 300, 240, s("U"), zcBilansa(8));
    u.linija(s("linU"), 300, 1420, 3000, 1420);
    u.tekst(s("lblDana"), 0, 1600, 600, 240, s("Dana"), zcBilansa(8));
    u.linija(s("linDana"), 600, 1820, 3000, 1820);
    centarBilansa(u.tekst(s("lblMP"), 4700, 1200, 1200, 240, s("M.P."), zcBilansa(8)));
    centarBilansa(
        u.tekst(s("lblZastupnik"), 6400, 300, 4500, 240, s("Zakonski zastupnik"), zcBilansa(8)));
    u.linija(s("linZastupnik"), 6700, 900, 10600, 900);
    u.okvir(s("boxOvera"), 6400, 1200, 4500, 900);
    centarBilansa(
        u.tekst(s("lblOvera"), 6400, 1240, 4500, 240, s("Overa prijema APR"), zcBilansa(8)));
}

// The sample covers a position split by a carriage return, an empty group and a zero amount for
// the previous year. Values must follow the column order of the empty statement from bilansi.
RecordSet primerBilansa() {
    RecordSet rs = bilansi::PrazanBilans();
    rs.dodajRed({s(""), s("AKTIVA\rA. STALNA IMOVINA (002 + 003 + 004 + 005 + 009)"), s("001"),
                 s(""), 1234.0, 987.0});
    rs.dodajRed({s("30"), s("I. OSNOVNI I OSTALI KAPITAL"), s("102"), s("7, 18"), 1234.0, 0.0});
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

// Each section is filled before the next one is added, so no helper keeps a section reference
// across another dodajSekciju call.
Izvestaj napravi() {
    Izvestaj r;
    r.poljaUYu = true;  // the lines' texts are the program's own 7-bit texts
    zaglavljeBilansa(r.dodajSekciju(s("ReportHeader"), Oblast::ZaglavljeIzvestaja, 2900));
    zaglavljeStraneBilansa(r.dodajSekciju(s("PageHeader"), Oblast::ZaglavljeStrane, 1200));
    detaljiBilansa(r, r.dodajSekciju(s("Detail"), Oblast::Detalji, 280));
    podnozjeBilansa(r.dodajSekciju(s("ReportFooter"), Oblast::PodnozjeIzvestaja, 2300));
    return r;
}

void registruj() { registrujIzvestaj({s("rptBilansUspeha"), &napravi, &primerBilansa}); }

}  // namespace zorel::rptBilansUspeha
