/*
 * Builds the printed layouts of eight tax returns as Izvestaj objects. Two builders do the common
 * work: obrazacLinijaRpt makes OPJ-2 to OPJ-5 and prijavaOPJ makes OPJ-6 to OPJ-8, while OPJ-1 is
 * put together from the smaller helpers. A header is laid out from top to bottom by a running
 * offset: the payer block and a form's own part take the first free top and return the next one,
 * and the header's height is set from the last. Text objects made with an empty string are there
 * to be filled by name. registruj hands the forms to the registry, along with sample rows.
 */
#include "payroll/stampa/rptOPJ.h"

#include "data/RecordSet.h"
#include "data/Tekst.h"
#include "payroll/isplate/clsIsplateFizickimLicima.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/TabelaIzvestaja.h"

#include <functional>
#include <utility>

namespace zorel::rptOPJ {
namespace {

using namespace report;

// Right edge of the portrait forms. The last table column has to end here: 8500 + 2400 with the
// account column, 8700 + 2200 without it.
constexpr int kSirinaOPJ = 10900;
// The same edge for the landscape OPJ-1, whose last column is 14080 + 1800. naslovOPJ, potpisOPJ
// and isplataICeliBrojevi take the width as a parameter so that they serve both.
constexpr int kSirinaPolozenoOPJ = 15880;

Font foOPJ(double v, bool b = false) { return fontTabele(v, b); }

// Returns the object it was given, so a call can wrap z.tekst directly and the result can still be
// changed, as prijavaOPJ does with mozeRasti.
Objekat& centarOPJ(Objekat& o) {
    o.poravnanje = Poravnanje::Centar;
    return o;
}

// The form's mark and its two title lines.
void naslovOPJ(Sekcija& z, int sirina, const char* obrazac, const char* red1, const char* red2) {
    z.tekst(s("lblUprava"), 0, 0, 4000, 240, s("PORESKA UPRAVA"), foOPJ(8, true));
    // The left edge is counted back from the right one: the mark covers 7900 to 10900 on a
    // portrait form and 12880 to 15880 on the landscape one.
    Objekat& o = z.tekst(s("lblObrazac"), sirina - 3000, 0, 3000, 260, s(obrazac), foOPJ(10, true));
    o.poravnanje = Poravnanje::Desno;
    centarOPJ(z.tekst(s("lblNaslov1"), 0, 400, sirina, 280, s(red1), foOPJ(11, true)));
    // The title ends at 680 + 280 = 960. Callers start below that, at 980 in OPJ-1 and at 1100 in
    // obrazacLinijaRpt.
    centarOPJ(z.tekst(s("lblNaslov2"), 0, 680, sirina, 280, s(red2), foOPJ(11, true)));
}

// The payer's block from `vrh`: name, tax number, seat and, unless `kratko`, the registration
// number and the activity code.
int blokIsplatioca(Sekcija& z, int vrh, bool kratko) {
    // Places one label with its value object, then moves vrh down by 260. vrh is the function's
    // own copy, captured by reference, so the rows stack without gaps when `kratko` leaves some
    // out: from 1100 the five rows lead to 2400, the three short ones to 1880.
    const auto red = [&](const char* lbl, const char* natpis, const char* txt) {
        z.tekst(s(lbl), 0, vrh, 2900, 240, s(natpis), foOPJ(9));
        z.tekst(s(txt), 2900, vrh, 7000, 240, QString(), foOPJ(9, true));
        vrh += 260;
    };
    red("lblFirma", "Isplatilac:", "txtFirma");
    red("lblPIB", "PIB:", "txtPIB");
    // The captions are in YUSCII, where some punctuation marks stand for letters: "~" is č, "[" is
    // Š and "{" is š. Keep these characters when editing a caption.
    if (!kratko) red("lblMaticniBroj", "Mati~ni broj:", "txtMaticniBroj");
    red("lblSediste", "Sedi{te isplatioca:", "txtSediste");
    if (!kratko) red("lblSifraDelatnosti", "[ifra delatnosti isplatioca:", "txtSifraDelatnosti");
    return vrh;
}

// Closing block of OPJ-1 to OPJ-5, measured from both edges so that it fits either width. At 10900
// the right signature spans 6400 to 10900 and the stamp mark sits at 4700 to 6200, between the
// signature lines that end at 4200 and start at 6700.
void potpisOPJ(Izvestaj& r, int sirina) {
    Sekcija& u = r.dodajSekciju(s("ReportFooter"), Oblast::PodnozjeIzvestaja, 1500);
    u.tekst(s("lblTvrdi"), 0, 100, sirina, 240,
            s("Da su iskazani podaci u ovoj poreskoj prijavi ta~ni, tvrdi i overava:"), foOPJ(8));
    centarOPJ(
        u.tekst(s("lblPopunio"), 0, 450, 4500, 240, s("PORESKU PRIJAVU POPUNIO"), foOPJ(8, true)));
    centarOPJ(u.tekst(s("lblOdgovorno"), sirina - 4500, 450, 4500, 240,
                      s("ODGOVORNO LICE ISPLATIOCA"), foOPJ(8, true)));
    centarOPJ(u.tekst(s("lblMP"), sirina / 2 - 750, 800, 1500, 240, s("M.P."), foOPJ(8)));
    u.linija(s("linPopunio"), 300, 1000, 4200, 1000);
    u.linija(s("linOdgovorno"), sirina - 4200, 1000, sirina - 300, 1000);
}

OpcijeTabele opcijeOPJ(int visinaNaslova, double velicinaNaslova, const QString& format) {
    OpcijeTabele o;
    o.brojevi = false;
    o.visinaNaslova = visinaNaslova;
    o.visinaReda = 240;
    o.velicinaNaslova = velicinaNaslova;
    o.format = format;
    return o;
}

// Below `vrh`: the payout text `txt` on the left (`sirinaTxt` wide), the note of whole numbers
// on the right; the header ends under them.
void isplataICeliBrojevi(Sekcija& z, const char* txt, int sirinaTxt, int vrh, int sirina) {
    z.tekst(s(txt), 0, vrh + 40, sirinaTxt, 260, QString(), foOPJ(9));
    z.tekst(s("lblCeliBrojevi"), sirina - 4500, vrh + 40, 4500, 260,
            s("Unose se celi brojevi, bez decimala"), foOPJ(8))
        .poravnanje = Poravnanje::Desno;
    // Replaces the height given when the section was added. The texts start at vrh + 40 and are
    // 260 high, so 100 is left under them: with vrh 2600 the header becomes 3000 high.
    z.visina = vrh + 400;
}

// The table of lines: "RED.BR.", "O P I S" (wrapping), "IZNOS" (to the cent) and, when
// `saRacunom`, "UPLATNI RA^UN".
void tabelaLinijaOPJ(Izvestaj& r, bool saRacunom) {
    // h is still used after d has been added, so this relies on dodajSekciju keeping references to
    // earlier sections valid.
    Sekcija& h = r.dodajSekciju(s("PageHeader"), Oblast::ZaglavljeStrane, 500);
    Sekcija& d = r.dodajSekciju(s("Detail"), Oblast::Detalji, 300);
    const OpcijeTabele o = opcijeOPJ(400, 8, s("##,##0.00"));
    // Without the account column the description widens from 5900 to 7900 and the amount from 1800
    // to 2200, so the table still ends at 10900. The last flag is set on the text columns and left
    // off the amount. The nullptr stands in the footer's place, as these forms have no row of
    // totals.
    if (saRacunom)
        DodajTabelu(r, h, d, nullptr,
                    {{{"RED.BR.", "", ""}, "Rbr", 0, 800, false, true},
                     {{"O P I S", "", ""}, "Opis", 800, 5900, false, true},
                     {{"IZNOS", "", ""}, "Iznos", 6700, 1800},
                     {{"UPLATNI RA^UN", "", ""}, "Uplatni_Racun", 8500, 2400, false, true}},
                    o);
    else
        DodajTabelu(r, h, d, nullptr,
                    {{{"RED.BR.", "", ""}, "Rbr", 0, 800, false, true},
                     {{"O P I S", "", ""}, "Opis", 800, 7900, false, true},
                     {{"IZNOS", "", ""}, "Iznos", 8700, 2200}},
                    o);
    // The column's object is called "fld" plus the field name and comes from DodajTabelu, so the
    // lookup has to follow it. Growth lets a long description take more than the 240 of one row.
    d.objekat(s("fldOpis"))->mozeRasti = true;
}

// A form of lines: the header (its own objects added by `dodatno` below `vrh`), the table
// "RED.BR.", "O P I S", "IZNOS" (to the cent), "UPLATNI RA^UN" and the signatures.
Izvestaj obrazacLinijaRpt(const char* obrazac, const char* red1, const char* red2, bool kratko,
                          const std::function<int(Sekcija&, int)>& dodatno) {
    Izvestaj r;
    r.poljaUYu = true;  // the lines' texts are the program's own 7-bit texts
    Sekcija& z = r.dodajSekciju(s("ReportHeader"), Oblast::ZaglavljeIzvestaja, 3600);
    naslovOPJ(z, kSirinaOPJ, obrazac, red1, red2);
    int vrh = blokIsplatioca(z, 1100, kratko);
    // `dodatno` is empty for OPJ-4 and OPJ-5, and calling an empty std::function would throw. When
    // set, it must return the next free top, because the payout text is placed from that value:
    // OPJ-2 turns 1880 into 2660.
    if (dodatno) vrh = dodatno(z, vrh);
    centarOPJ(z.tekst(s("txtIsplataIzvrsena"), 0, vrh + 40, kSirinaOPJ, 260, QString(), foOPJ(9)));
    // The 3600 given above is provisional. The height follows the form's content: 2800 for OPJ-4,
    // 3060 for OPJ-2.
    z.visina = vrh + 400;
    tabelaLinijaOPJ(r, true);
    potpisOPJ(r, kSirinaOPJ);
    return r;
}

// The tax return of forms 6 to 8: the authority's header and the acknowledgement box, the
// mark, the two title lines and the kinds of income (one wrapping text, or lines of their
// own), the form's own objects from `dodatno`, the payer, the payout text and the note of whole
// numbers; the table of lines, with the account column when `saRacunom`; the signatures.
Izvestaj prijavaOPJ(const char* obrazac, const char* red1, const char* red2,
                    std::initializer_list<const char*> prihodi, bool saRacunom,
                    const std::function<int(Sekcija&, int)>& dodatno = {}) {
    constexpr int W = kSirinaOPJ;
    Izvestaj r;
    r.poljaUYu = true;
    Sekcija& z = r.dodajSekciju(s("ReportHeader"), Oblast::ZaglavljeIzvestaja, 6000);
    int y = 0;
    // std::pair deduces both literals as const char*, so the three entries have one type although
    // their texts differ in length, which the braced list needs.
    for (const auto& [ime, natpis] : {std::pair{"lblRepublika", "REPUBLIKA SRBIJA"},
                                      std::pair{"lblMinistarstvo", "MINISTARSTVO FINANSIJA"},
                                      std::pair{"lblUprava", "-PORESKA UPRAVA-"}}) {
        z.tekst(s(ime), 0, y, 4500, 240, s(natpis), foOPJ(9, true));
        y += 240;
    }
    z.tekst(s("lblOrganizacionaJedinica"), 0, y + 60, 2100, 240, s("Organizaciona jedinica:"),
            foOPJ(8));
    z.linija(s("linOrganizacionaJedinica"), 2100, y + 280, 5200, y + 280);
    z.okvir(s("shpPotvrda"), W - 3400, 0, 3400, 1000);
    centarOPJ(z.tekst(s("lblPotvrda"), W - 3400, 40, 3400, 240, s("Potvrda o prijemu"), foOPJ(8)));
    centarOPJ(z.tekst(s("lblObrazac"), 0, 1100, W, 300, s(obrazac), foOPJ(12, true)));
    centarOPJ(z.tekst(s("lblNaslov1"), 0, 1440, W, 280, s(red1), foOPJ(11, true)));
    centarOPJ(z.tekst(s("lblNaslov2"), 0, 1720, W, 280, s(red2), foOPJ(11, true)));
    y = 2040;
    int i = 0;
    for (const char* prihod : prihodi) {
        // One text gets an object 600 high that may grow; several texts get 220 each and stay
        // single lines, already broken by the caller. y moves by the height set here, not by later
        // growth. With the gap added below, OPJ-6 and OPJ-7 (one text) reach 2760 and OPJ-8 (two
        // texts) reaches 2620.
        Objekat& o = centarOPJ(z.tekst(s("lblPrihodi") + QString::number(++i), 0, y, W,
                                       prihodi.size() == 1 ? 600 : 220, s(prihod), foOPJ(7.5)));
        o.mozeRasti = prihodi.size() == 1;
        y += o.visina + 20;
    }
    y += 100;
    // Here the form's own part comes before the payer, the reverse of obrazacLinijaRpt, so its
    // result decides where the payer block starts: OPJ-6 turns 2760 into 4100.
    if (dodatno) y = dodatno(z, y);
    y = blokIsplatioca(z, y, false);
    isplataICeliBrojevi(z, "txtIsplataIzvrsena", 6000, y, W);
    tabelaLinijaOPJ(r, saRacunom);
    // Repeats the signatures of potpisOPJ lower down, as the line for place and date goes in above
    // them, and adds the line for the tax authority's own check. A changed signature text has to
    // be changed in both functions.
    Sekcija& u = r.dodajSekciju(s("ReportFooter"), Oblast::PodnozjeIzvestaja, 2200);
    u.tekst(s("lblTvrdi"), 0, 150, W, 240,
            s("Da su iskazani podaci u ovoj poreskoj prijavi ta~ni, tvrdi i overava:"), foOPJ(8));
    u.tekst(s("lblMestoDatum"), 0, 500, 6000, 240, s("U_______________________dana________godine."),
            foOPJ(8));
    centarOPJ(
        u.tekst(s("lblPopunio"), 0, 850, 4500, 240, s("PORESKU PRIJAVU  POPUNIO"), foOPJ(8, true)));
    centarOPJ(u.tekst(s("lblOdgovorno"), W - 4500, 850, 4500, 240, s("ODGOVORNO LICE ISPLATIOCA"),
                      foOPJ(8, true)));
    centarOPJ(u.tekst(s("lblMP"), W / 2 - 750, 1150, 1500, 240, s("M.P."), foOPJ(8)));
    u.linija(s("linPopunio"), 300, 1400, 4200, 1400);
    u.linija(s("linOdgovorno"), W - 4200, 1400, W - 300, 1400);
    u.tekst(s("lblKontrolisali"), 0, 1650, 5000, 240,
            s("Poresku prijavu u poreskoj upravi kontrolisali"), foOPJ(8));
    u.linija(s("linKontrolisali"), 5000, 1870, W, 1870);
    return r;
}

// Sample rows for OPJ-2 to OPJ-8. The first has a null account, so the sample covers a line
// without one. The second is the tax on the first: 20 % of 333.27 is 66.654, entered as 66.65.
RecordSet primerLinijaOPJ() {
    RecordSet rs = RecordSet::napravi({{s("Rbr"), AdoTip::adVarWChar, 30},
                                       {s("Opis"), AdoTip::adVarWChar, 500},
                                       {s("Iznos"), AdoTip::adDouble, 8},
                                       {s("Uplatni_Racun"), AdoTip::adVarWChar, 30}});
    rs.dodajRed({s("1."), s("Oporezivi prihod"), 333.27, QVariant()});
    rs.dodajRed({s("2."), s("Porez (1.x 20 %)"), 66.65, s("840-711131843-95")});
    rs.zavrsiUcitavanje();
    return rs;
}

// Takes its fields from clsIsplateFizickimLicima, and the values go in by position, so a change of
// the fields there calls for a change of these rows. In the order of the report's columns, 5000
// paid less 4000 exempt leaves 1000, which is 1250 with tax; the tax of 250 is 20 % of 1250.
RecordSet primerOPJ1() {
    RecordSet rs = clsIsplateFizickimLicima::NoviRsOPJ_1();
    rs.dodajRed({1, s("Dnevnice"), 3, 4000.0, 5000.0, 1000.0, 1250.0, 250.0});
    rs.dodajRed(
        {9, s("Ukupno obracunati i placeni porez"), 3, 4000.0, 5000.0, 1000.0, 1250.0, 250.0});
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

// Does not go through obrazacLinijaRpt, because it has its own eight columns, a date object under
// the title and whole numbers. The order of steps is the same: title, payer, payout text, table,
// signatures.
Izvestaj rptOPJ_1() {
    Izvestaj r;
    r.poljaUYu = true;
    r.strana.orijentacija = Orijentacija::Polozeno;
    Sekcija& z = r.dodajSekciju(s("ReportHeader"), Oblast::ZaglavljeIzvestaja, 3000);
    naslovOPJ(z, kSirinaPolozenoOPJ, "Obrazac PP OPJ-1",
              "PORESKA PRIJAVA O OBRA^UNATOM I PLA]ENOM POREZU NA ZARADE NA PRIMANJA",
              "IZ ^LANA 18. ZAKONA IZNAD NEOPOREZIVOG IZNOSA");
    centarOPJ(z.tekst(s("txtNaDan"), 0, 980, kSirinaPolozenoOPJ, 260, QString(), foOPJ(9, true)));
    const int vrh = blokIsplatioca(z, 1300, false);
    isplataICeliBrojevi(z, "txtUplataIzvrsena", 7000, vrh, kSirinaPolozenoOPJ);
    Sekcija& h = r.dodajSekciju(s("PageHeader"), Oblast::ZaglavljeStrane, 720);
    Sekcija& d = r.dodajSekciju(s("Detail"), Oblast::Detalji, 300);
    const OpcijeTabele o = opcijeOPJ(720, 7.5, s("##,##0"));
    // A column's left must equal the left plus width of the one before it: 700 + 4980 = 5680, and
    // so on to 15880. Widening one means moving those after it. Rbr goes without the text flag
    // here, since its values are numbers.
    DodajTabelu(
        r, h, d, nullptr,
        {{{"Red.", "br.", ""}, "Rbr", 0, 700},
         {{"O P I S", "", ""}, "Opis", 700, 4980, false, true},
         {{"Broj", "zaposlenih", ""}, "Broj_Zaposlenih", 5680, 1200},
         {{"Neoporezivi iznos", "po zakonu", ""}, "Neoporezivi_Iznos", 6880, 1800},
         {{"Neto iznos", "", ""}, "Iznos_Za_Isplatu", 8680, 1800},
         {{"Iznos isplacen iznad", "neoporezivog iznosa", ""}, "Oporezivi_Iznos", 10480, 1800},
         {{"Uvecan za javne", "prihode", ""}, "Oporezivi_Iznos_Sa_Porezom", 12280, 1800},
         {{"Porez", "", ""}, "Porez", 14080, 1800}},
        o);
    potpisOPJ(r, kSirinaPolozenoOPJ);
    return r;
}

Izvestaj rptOPJ_2() {
    return obrazacLinijaRpt(
        "Obrazac PP OPJ-2", "PORESKA PRIJAVA O OBRA^UNATOM I PLA]ENOM POREZU NA PRIHODE",
        "OD AUTORSKIH I SRODNIH PRAVA I PRAVA INDUSTRIJSKE SVOJINE", true, [](Sekcija& z, int vrh) {
            z.tekst(s("txtFL"), 0, vrh, 7000, 240, QString(), foOPJ(9, true));
            z.tekst(s("txtJMBG"), 7000, vrh, 3900, 240, QString(), foOPJ(9));
            z.tekst(s("txtVrsta"), 0, vrh + 260, kSirinaOPJ, 240, QString(), foOPJ(9));
            z.tekst(s("lblOsiguranik"), 0, vrh + 520, kSirinaOPJ, 240,
                    s("Primalac prihoda je osiguranik na PIO:   1. zaposleni   2. samostalna "
                      "delatnost   3. poljoprivrednik"),
                    foOPJ(8));
            // Three rows of 260 are used, the first shared by txtFL and txtJMBG, which meet at
            // 7000. Keep this sum in step with the rows, or the payout text lands on top of them.
            return vrh + 780;
        });
}

Izvestaj rptOPJ_3() {
    return obrazacLinijaRpt("Obrazac PP OPJ-3", "PORESKA PRIJAVA",
                            "O OBRA^UNATOM I PLA]ENOM POREZU NA PRIHODE OD KAPITALA", false,
                            [](Sekcija& z, int vrh) {
                                // Starts with a blank to write on instead of an empty text, so a
                                // date can be put in by hand when none is set.
                                z.tekst(s("txtDatumPrijave"), 0, vrh, 7000, 240,
                                        s("Datum prijave: ____________"), foOPJ(9));
                                return vrh + 260;
                            });
}

// The empty last argument means no objects of its own, so the payout text follows the payer block
// directly, at 2440.
Izvestaj rptOPJ_4() {
    return obrazacLinijaRpt("Obrazac PP OPJ-4",
                            "PORESKA PRIJAVA O OBRA^UNATOM I PLA]ENOM POREZU NA PRIHODE",
                            "OD NEPOKRETNOSTI I OD DAVANJA U ZAKUP POKRETNIH STVARI", false, {});
}

Izvestaj rptOPJ_5() {
    return obrazacLinijaRpt("Obrazac PP OPJ-5",
                            "PORESKA PRIJAVA O OBRA^UNATOM I PLA]ENOM POREZU NA DOBITKE",
                            "OD IGARA NA SRE]U I NA PRIHODE OD OSIGURANJA LICA", false, {});
}

Izvestaj rptOPJ_6() {
    return prijavaOPJ(
        "PP OPJ-6", "PORESKA PRIJAVA O OBRA^UNATOM I PLA]ENOM POREZU NA PRIHODE",
        "SPORTISTA I SPORTSKIH STRU^NJAKA I NA DRUGE PRIHODE",
        {"(UGOVOR O DELU, DOPUNSKI RAD, TRGOVINSKO ZASTUPANJE, VOLONTERSKI RAD, PRIMANJA ^LANOVA "
         "UPRAVNOG I NADZORNOG ODBORA, NAKNADA POSLANICIMA I ODBORNICIMA, NAKNADA PO OSNOVU "
         "POSLOVA ODBRANE I ZA[TITE, PRIMANJA STE^AJNIH UPRAVNIKA, SUDSKIH VE[TAKA, SUDIJA "
         "POROTNIKA I SUDSKI TUMA^A I DR.)"},
        true, [](Sekcija& z, int vrh) {
            // The month and the person are written in by hand: the objects keep their texts.
            z.tekst(s("txtFL"), 0, vrh, 5400, 240, s("za mesec ________________ 20___. godine"),
                    foOPJ(9));
            z.tekst(s("txtJMBG"), 5500, vrh, 5400, 240, QString(), foOPJ(9));
            // The box runs from vrh + 300 to vrh + 920 and has to enclose the two rows at 340 and
            // 620, the lower of which ends at 860. The kind of income follows at 1000, and the
            // returned 1340 leaves 100 free before the payer.
            z.okvir(s("shpOsiguranik"), 0, vrh + 300, kSirinaOPJ, 620);
            z.tekst(s("lblOsiguranik"), 100, vrh + 340, 3900, 240,
                    s("Primalac prihoda je osiguranik na PIO:"), foOPJ(8, true));
            z.tekst(s("lblZaokruziti"), 4000, vrh + 340, 6800, 240,
                    s("(zaokru`iti samo jedan od ponu|enih rednih brojeva)"), foOPJ(8));
            z.tekst(s("lblZaposleni"), 400, vrh + 620, 2600, 240, s("1. zaposleni"), foOPJ(8));
            z.tekst(s("lblSamostalna"), 3400, vrh + 620, 3400, 240, s("2. samostalna delatnost"),
                    foOPJ(8));
            z.tekst(s("lblPoljoprivrednik"), 7200, vrh + 620, 3400, 240, s("3. poljoprivrednik"),
                    foOPJ(8));
            z.tekst(s("txtVrsta"), 0, vrh + 1000, kSirinaOPJ, 240,
                    s("Vrsta prihoda:________________________"), foOPJ(9));
            return vrh + 1340;
        });
}

// Again one joined text that wraps. `dodatno` keeps its empty default, so the payer block starts
// at 2760.
Izvestaj rptOPJ_7() {
    return prijavaOPJ(
        "PP OPJ-7", "PORESKA PRIJAVA", "O OBRA^UNATOM I PLA]ENOM POREZU NA DRUGE PRIHODE",
        {"(PRIHODI ^LANOVA U^ENI^KE ZADRUGE, ^LANOVA OMLADINSKE I STUDENTSKE ZADRUGE DO NAVR[ENIH "
         "26 GODINA @IVOTA AKO SU NA [KOLOVANJU I PRIHODI OD PRIKUPLJANJA I PRODAJE SEKUNDARNIH "
         "SIROVINA, [UMSKIH PLODOVA I LEKOVITOG BILJA)"},
        true);
}

// Here a comma does separate two texts, which become the fixed lines lblPrihodi1 and lblPrihodi2.
// The final false drops the account column; the shared sample still carries that field.
Izvestaj rptOPJ_8() {
    return prijavaOPJ("PP OPJ-8", "PORESKA PRIJAVA O OBRA^UNATOM I PLA]ENOM POREZU",
                      "NA DRUGE PRIHODE - PRIMANJA IZNAD NEOPOREZIVOG IZNOSA",
                      {"(STIPENDIJE I KREDITI U^ENIKA I STUDENATA, HRANARINE",
                       "SPORTISTA AMATERA, POMO] ZA SLU^AJ SMRTI, PUTNI TRO[KOVI I DR.)"},
                      false);
}

void registruj() {
    // An entry is the report's name, the function that builds it and the one that makes its sample
    // rows. The functions are passed and not called, so registering builds no report. A sample
    // needs the fields that its table names.
    registrujIzvestaj({s("rptOPJ_1"), &rptOPJ_1, &primerOPJ1});
    registrujIzvestaj({s("rptOPJ_2"), &rptOPJ_2, &primerLinijaOPJ});
    registrujIzvestaj({s("rptOPJ_3"), &rptOPJ_3, &primerLinijaOPJ});
    registrujIzvestaj({s("rptOPJ_4"), &rptOPJ_4, &primerLinijaOPJ});
    registrujIzvestaj({s("rptOPJ_5"), &rptOPJ_5, &primerLinijaOPJ});
    registrujIzvestaj({s("rptOPJ_6"), &rptOPJ_6, &primerLinijaOPJ});
    registrujIzvestaj({s("rptOPJ_7"), &rptOPJ_7, &primerLinijaOPJ});
    registrujIzvestaj({s("rptOPJ_8"), &rptOPJ_8, &primerLinijaOPJ});
}

}  // namespace zorel::rptOPJ
