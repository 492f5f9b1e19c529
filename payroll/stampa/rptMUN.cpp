/*
 * Lays out two contribution forms made mostly of single-character boxes, and splits numbers into
 * the characters for them. In the list form, formulas registered on the report call Cifra and Para
 * for each row, and the detail boxes read those formulas by name; the single-person form has plain
 * texts that the caller fills. Names are built as prefix plus box number, so the prefix given to a
 * formula and to its boxes must be the same. The list form also derives its page breaks and its
 * last page from the row count passed in, which therefore has to match the rows printed.
 */
#include "payroll/stampa/rptMUN.h"

#include "core/modStandardneFunkcije.h"
#include "data/RecordSet.h"
#include "data/Tekst.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/TabelaIzvestaja.h"

#include <QLocale>
#include <cmath>

namespace zorel::rptMUN {
namespace {

using namespace report;

// Used for the page break, for the number of the last page and for the registered sample layout.
// Changing it also means checking that the rows still fit between page header and footer.
constexpr int kLinijaStrane = 15;
constexpr int kSirinaM = 15800;   // M-UNK, landscape
constexpr int kSirinaUn = 10900;  // M-UN, portrait
constexpr int kKutija = 260;      // a box's width and height

Font fMUN(double v, bool b = false) { return fontTabele(v, b); }

QString naziv(const char* prefiks, int n) { return s(prefiks) + QString::number(n); }

// `broj` boxes named prefix1 .. prefixN from `levo`; box 1 at the right unless `sLeva`. Texts,
// or fields of the formulas of the same names when `polja`.
void kutije(Sekcija& sc, const char* prefiks, int broj, int levo, int vrh, bool sLeva,
            bool polja = false) {
    for (int n = 1; n <= broj; ++n) {
        // With eight boxes from 9100 and sLeva false, box 1 lands at 9100 + 7 * 260 = 10920 and
        // box 8 at 9100, so a number can be filled from its last digit. With sLeva true box 1 is
        // at levo.
        const int x = levo + (sLeva ? n - 1 : broj - n) * kKutija;
        sc.okvir(s("box") + naziv(prefiks, n), x, vrh, kKutija, kKutija);
        // A field reads the formula "f" + prefix + n, for example ftxtOsnovica1. A text starts
        // empty and waits for the caller. Either is 40 lower in height than its frame and starts
        // 20 below the frame's top.
        Objekat& o = polja ? sc.polje(naziv(prefiks, n), s("f") + naziv(prefiks, n), x, vrh + 20,
                                      kKutija, kKutija - 40, fMUN(9))
                           : sc.tekst(naziv(prefiks, n), x, vrh + 20, kKutija, kKutija - 40,
                                      QString(), fMUN(9));
        o.poravnanje = Poravnanje::Centar;
    }
}

QVariant vrednostMUN(const Kontekst& k, const char* ime) { return k.vrednost(s(ime)); }

bool prazno(const QVariant& v) { return !v.isValid() || v.isNull(); }

// The formulas behind the detail boxes of one amount: eight digits and two decimals.
void formuleIznosa(Izvestaj& r, const char* prefiks, const char* prefiksPara, const char* polje) {
    // The lambdas keep the pointer polje and run later, while rows print, so the field name has to
    // outlive the report; the callers pass string literals. Eight boxes hold whole parts up to
    // 99999999.
    for (int n = 1; n <= 8; ++n)
        r.formula(s("f") + naziv(prefiks, n), [polje, n](const Kontekst& k) {
            return QVariant(Cifra(vrednostMUN(k, polje), n, true));
        });
    // Para has no blank for zero as Cifra has here: an amount of 0 leaves the eight boxes empty
    // but still prints 0 and 0 as decimals. A null amount leaves all ten empty.
    for (int n = 1; n <= 2; ++n)
        r.formula(s("f") + naziv(prefiksPara, n), [polje, n](const Kontekst& k) {
            return QVariant(Para(vrednostMUN(k, polje), n));
        });
}

// One numbered row of the payer's frame. Its closing rule lies 480 below vrh, and the calls step
// by 500, which leaves 20 before the next row. broj becomes part of the object names, so it must
// differ from row to row.
void redMUNK(Sekcija& sc, int vrh, const char* broj, const char* prvi, const char* drugi) {
    sc.tekst(s("lblRb") + s(broj), 0, vrh, 400, 240, s(broj), fMUN(7));
    sc.tekst(s("lblObelezje") + s(broj), 450, vrh, 3000, 240, s(prvi), fMUN(7));
    // The second wording line is created just where drugi has text, so its object may not exist
    // for a given row.
    if (*drugi) sc.tekst(s("lblObelezje2") + s(broj), 450, vrh + 220, 3000, 240, s(drugi), fMUN(7));
    sc.linija(s("linRed") + s(broj), 0, vrh + 480, kSirinaM, vrh + 480);
}

}  // namespace

QString Cifra(const QVariant& iznos, int n, bool praznaNula) {
    if (prazno(iznos)) return QString();
    const double v = iznos.toDouble();
    if (praznaNula && v == 0) return QString();
    const QString ceo = QString::number(qint64(std::floor(v)));
    return modStandardneFunkcije::CifraSDesnaIliNula(ceo, n);
}

QString Para(const QVariant& iznos, int n) {
    if (prazno(iznos)) return QString();
    // The amount is formatted first and its characters taken from the right, so 14814.8 ends in
    // ".80" and gives 0 for n = 1 and 8 for n = 2. An n of 3 would reach the decimal separator.
    return modStandardneFunkcije::CifraSDesna(formatirajBroj(iznos.toDouble(), s("##,##0.00")), n);
}

QString TekstBroja(double broj) {
    // Adding 0.0 turns a negative zero into a plain one, so it can't come out as "-0". The C
    // locale keeps the point whatever the user's settings: 3259.26 becomes " 3259.26" with its
    // leading blank, -0.5 becomes "-0.5".
    const QString t = QLocale::c().toString(broj + 0.0, 'g', 15);
    return broj < 0 ? t : u' ' + t;
}

Izvestaj rptMUN_K(int brojRedova) {
    Izvestaj r;
    r.strana.orijentacija = Orijentacija::Polozeno;
    r.poljaUYu = true;  // the names are YUSCII, as the form's own texts
    // The division rounds up: 30 rows give page 2, 31 give page 3. An empty list gives 0, which
    // max lifts to 1 so that the totals still have a page.
    const int poslednja = std::max(1, (brojRedova + kLinijaStrane - 1) / kLinijaStrane);
    // With 30 rows this is true at 15 and false at 30, where a break would add an empty page. It
    // goes by the value of Red_Br, so the rows must be numbered from 1 without gaps and brojRedova
    // must equal the last number.
    r.formula(s("New_Page_After"), [brojRedova](const Kontekst& k) {
        const int rb = vrednostMUN(k, "Red_Br").toInt();
        return QVariant(rb % kLinijaStrane == 0 && rb != brojRedova);
    });
    // The number stays text, which keeps its leading zero: "0101990710011" puts 1 in boxes 1 and 2
    // and 0 in box 13. Without trimmed a trailing blank would take box 1 and shift the rest.
    for (int n = 1; n <= 13; ++n)
        r.formula(naziv("ftxtJMBG", n), [n](const Kontekst& k) {
            const QVariant j = vrednostMUN(k, "JMBG");
            return QVariant(
                prazno(j) ? QString()
                          : modStandardneFunkcije::CifraSDesnaIliNula(j.toString().trimmed(), n));
        });
    // These prefixes come back in the kutije calls of the detail section, which look for the
    // formulas under "f" and the same prefix.
    formuleIznosa(r, "txtOsnovica", "txtOsnovicaPara", "Oporezivi_Iznos");
    formuleIznosa(r, "txtDoprinos", "txtDoprinosPara", "Doprinos");

    // A page header, so the payer's frame and the column heads come again on each page. Its 3800,
    // fifteen lines of 300 and the footer's 1700 make 10000 twips, which have to fit the printable
    // height of the landscape page.
    Sekcija& h = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 3800);
    h.tekst(s("lblObrazac"), kSirinaM - 2200, 0, 2200, 240, s("Obrazac M-UNK"), fMUN(9, true))
        .poravnanje = Poravnanje::Desno;
    h.tekst(s("txtNaslov"), 0, 240, kSirinaM, 480,
            s("PRIJAVA O UPLATI DOPRINOSA ZA VI[E LICA PO OSNOVU UGOVORENE NAKNADE, ODNOSNO "
              "NAKNADE PO OSNOVU UGOVORA O DOPUNSKOM RADU I VISINI TE NAKNADE ISPLA]ENE U ________ "
              "GODINI "),
            fMUN(9, true))
        .poravnanje = Poravnanje::Centar;
    // The statement above ends in an assignment to poravnanje and leaves no reference to the
    // object, so it is fetched again by name.
    h.objekat(s("txtNaslov"))->mozeRasti = true;
    h.tekst(s("lblRedBr"), 0, 780, 450, 240, s("Red br."), fMUN(6, true));
    h.tekst(s("lblNazivObelezja"), 450, 780, 3000, 240, s("NAZIV OBELE@JA"), fMUN(7, true));
    h.tekst(s("lblProstor"), 3600, 780, 6000, 240, s("PROSTOR ZA ODGOVORE"), fMUN(7, true));
    h.linija(s("linTabela"), 0, 1020, kSirinaM, 1020);
    redMUNK(h, 1040, "1.", "Naziv (prezime i ime)", "i sedi{te isplatioca naknade");
    h.tekst(s("txtNaziv"), 3600, 1040, 6400, 240, s("Naziv"), fMUN(8, true));
    h.tekst(s("txtAdresa"), 3600, 1260, 6400, 240, s("Adresa"), fMUN(8));
    h.tekst(s("lblMF"), 10200, 1040, 2400, 240, s("Broj MF rolne i pozicije"), fMUN(7));
    redMUNK(h, 1540, "2.", "Registarski broj", "isplatioca naknade");
    h.tekst(s("txtRegistarskiBroj"), 3600, 1560, 2600, 240, s("Registarski broj"), fMUN(8));
    kutije(h, "txtRB", 10, 6300, 1560, false);
    redMUNK(h, 2040, "3.", "Poreski identifikacioni broj", "isplatioca naknade");
    h.tekst(s("txtPIB"), 3600, 2060, 2600, 240, s("Poreski identifikacioni broj"), fMUN(8));
    kutije(h, "txtPIB", 9, 6300, 2060, false);
    redMUNK(h, 2540, "4.", "Mati~ni broj registra", "");
    h.tekst(s("txtMaticniBroj"), 3600, 2560, 2600, 240, s("Maticni broj"), fMUN(8));
    kutije(h, "txtMB", 8, 6300, 2560, false);
    h.tekst(s("lblKategorija"), 9300, 1560, 2600, 240, s("KATEGORIJA OSIGURANIKA"), fMUN(7, true));
    // This mark and txtNeZaposleniCHK both start as X, so both categories show crossed until the
    // caller changes one.
    h.tekst(s("txtZaposleniCHK"), 9300, 1800, 200, 240, s("X"), fMUN(8, true));
    h.tekst(s("txtZaposleni"), 9550, 1800, 2600, 240, s("a)  zaposleni"), fMUN(8));
    h.tekst(s("txtNeZaposleniCHK"), 9300, 2040, 200, 240, s("X"), fMUN(8, true));
    h.tekst(s("txtNezaposleni"), 9550, 2040, 2600, 240, s("b)  samostalne delatnosti"), fMUN(8));
    h.tekst(s("lblPoljoprivrednik"), 9550, 2280, 2600, 240, s("c)  poljoprivrednik"), fMUN(8));
    h.tekst(s("lblOsnov"), 12400, 1560, 2400, 240, s("Osnov za isplatu"), fMUN(7, true));
    h.tekst(s("lblOsnov2"), 12400, 1780, 2400, 240, s("ugovorene naknade"), fMUN(7, true));
    h.tekst(s("txtOpstina"), 12400, 2060, 3400, 240, QString(), fMUN(8));
    // The column heads of the person lines.
    h.linija(s("linKolone"), 0, 3100, kSirinaM, 3100);
    // The heads stand at the same left edges as the detail objects: 700, 4300, 8250, 9100 and
    // 12500. Moving a column means changing both places.
    h.tekst(s("lblRedni"), 0, 3150, 600, 240, s("Redni"), fMUN(7, true));
    h.tekst(s("lblBroj"), 0, 3370, 600, 240, s("broj"), fMUN(7, true));
    h.tekst(s("lblJMBG"), 700, 3150, 3500, 240, s("Jedinstveni mati~ni broj gradjana"),
            fMUN(7, true));
    h.tekst(s("lblPrezimeIIme"), 4300, 3150, 3900, 240, s("Prezime i ime osiguranika"),
            fMUN(7, true));
    h.tekst(s("lblOsnov3"), 8250, 3150, 700, 240, s("Osnov"), fMUN(7, true));
    h.tekst(s("lblNaknada"), 9100, 3150, 3200, 240, s("Visina ugovorene naknade *"), fMUN(7, true));
    h.tekst(s("lblDoprinos"), 12500, 3150, 3200, 240, s("Visina upla}enog doprinosa"),
            fMUN(7, true));
    h.linija(s("linKolone2"), 0, 3700, kSirinaM, 3700);

    // Boxes of 260 starting at 20 end at 280, inside the 300 of the line. A taller line could fill
    // the page before the fifteenth row, and the page number worked out as poslednja would no
    // longer be the last.
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 300);
    d.polje(s("fldRed_Br"), s("Red_Br"), 0, 30, 600, 240, fMUN(8)).format = s("0");
    kutije(d, "txtJMBG", 13, 700, 20, false, true);
    d.polje(s("fldNaziv"), s("Naziv"), 4300, 30, 3900, 240, fMUN(8));
    // Lines without a JMBG, such as those that fill up a page, print neither the frames nor the
    // contents of the two boxes for the basis.
    const auto imaJmbg = [](const Kontekst& k) {
        return !modStandardneFunkcije::DajTekstPolja(k.vrednost(s("JMBG"))).isEmpty();
    };
    // Box 2 stands left of box 1, the same right-to-left numbering as elsewhere. They are texts,
    // not formula fields, so what the caller sets repeats on every line that has a JMBG; kutije
    // sets no condition, hence the separate loop.
    for (auto [ime, x] : {std::pair{"txtOsnov2", 8250}, std::pair{"txtOsnov1", 8250 + kKutija}}) {
        d.okvir(s("box") + s(ime), x, 20, kKutija, kKutija).uslov = imaJmbg;
        Objekat& o = d.tekst(s(ime), x, 40, kKutija, kKutija - 40, QString(), fMUN(9));
        o.poravnanje = Poravnanje::Centar;
        o.uslov = imaJmbg;
    }
    kutije(d, "txtOsnovica", 8, 9100, 20, false, true);
    // The decimals start 80 after the eighth box: 9100 + 8 * 260 + 80 = 11260, and end at 11780,
    // before the contribution's boxes at 12500.
    kutije(d, "txtOsnovicaPara", 2, 9100 + 8 * kKutija + 80, 20, false, true);
    kutije(d, "txtDoprinos", 8, 12500, 20, false, true);
    kutije(d, "txtDoprinosPara", 2, 12500 + 8 * kKutija + 80, 20, false, true);
    // After the fifteenth line of a page, unless it is the last.
    Sekcija& prelom = r.dodajSekciju(s("secNewPageAfter"), Oblast::Detalji, 0);
    // The break sits in a detail section of its own, added after Section3, so it falls below the
    // line just printed; with a height of 0 it takes no room.
    prelom.uslov = [](const Kontekst& k) { return k.vrednost(s("New_Page_After")).toBool(); };
    prelom.noviListPosle = true;

    // The report's totals, kept for the last page's footer.
    r.zbir(s("Suma_Oporezivi_Iznos"), s("Oporezivi_Iznos")).zaFormule = true;
    r.zbir(s("Suma_Doprinos"), s("Doprinos")).zaFormule = true;
    // Takes no room and prints nothing: its two invisible fields carry the sums at the end of the
    // report. The totals a reader sees are txtUkupno and txUkupnotDoprinos in the page footer,
    // which start empty.
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 0);
    for (const char* ime : {"Suma_Oporezivi_Iznos", "Suma_Doprinos"})
        u.polje(s("fld") + s(ime), s(ime), 0, 0, 100, 0).vidljiv = false;

    Sekcija& p = r.dodajSekciju(s("Section5"), Oblast::PodnozjeStrane, 1700);
    // poslednja is captured by value because the condition runs while pages print, long after this
    // function has returned.
    const auto naPoslednjoj = [poslednja](const Kontekst& k) { return k.strana() == poslednja; };
    p.linija(s("linUkupno"), 0, 0, kSirinaM, 0);
    p.tekst(s("lblUkupno"), 4300, 40, 1500, 240, s("Ukupno:"), fMUN(8, true)).uslov = naPoslednjoj;
    p.tekst(s("txtUkupno"), 9100, 40, 3200, 240, QString(), fMUN(8, true)).uslov = naPoslednjoj;
    p.tekst(s("txUkupnotDoprinos"), 12500, 40, 3200, 240, QString(), fMUN(8, true)).uslov =
        naPoslednjoj;
    for (const char* ime : {"txtUkupno", "txUkupnotDoprinos"})
        p.objekat(s(ime))->poravnanje = Poravnanje::Desno;
    p.tekst(s("lblStr"), 0, 380, 400, 240, s("str."), fMUN(7));
    p.polje(s("fldStr"), Izvor::Strana, 400, 380, 400, 240, fMUN(7));
    p.polje(s("fldUkupnoStrana"), Izvor::UkupnoStrana, 800, 380, 400, 240, fMUN(7));
    p.tekst(s("lblPeriod"), 1300, 380, 700, 240, s("period"), fMUN(7));
    p.tekst(s("txtPeriod"), 2000, 380, 5000, 240, QString(), fMUN(7, true));
    p.tekst(s("lblDatumIsplate"), 7200, 380, 4800, 240,
            s("Datum isplate ugovorene naknade i uplate doprinosa"), fMUN(7));
    p.tekst(s("lblDan"), 12100, 380, 700, 240, s("dan"), fMUN(7));
    p.tekst(s("lblMesec"), 12900, 380, 800, 240, s("mesec"), fMUN(7));
    p.tekst(s("lblGodina"), 13800, 380, 900, 240, s("godina"), fMUN(7));
    p.tekst(s("lblMesto"), 0, 760, 7000, 240,
            s("U ............................................................. dana "
              "........................200.........godine"),
            fMUN(7));
    p.tekst(s("lblPodnosilac"), 11500, 760, 3000, 240, s("Podnosilac prijave"), fMUN(7));
    p.linija(s("linPotpis"), 11000, 1200, 15000, 1200);
    p.tekst(s("lblPotpis"), 11500, 1220, 3000, 240, s("(potpis ovla{}enog lica)"), fMUN(6));
    p.tekst(s("lblBrojIDatum"), 0, 1080, 2600, 240, s("Broj i datum prijave:"), fMUN(7));
    p.tekst(s("lblUneo"), 3000, 1080, 1500, 240, s("Uneo:"), fMUN(7));
    p.tekst(s("lblPrimio"), 5500, 1080, 1500, 240, s("Primio:"), fMUN(7));
    return r;
}

// The whole form is one report header, 12500 high, with its lowest rule at 11900. It has no detail
// section and reads no field, so everything variable is set through the objects' names.
Izvestaj rptMUN() {
    Izvestaj r;
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 12500);
    z.tekst(s("lblObrazac"), kSirinaUn - 2000, 0, 2000, 240, s("Obrazac M-UN"), fMUN(9, true))
        .poravnanje = Poravnanje::Desno;
    // The three centred lines run on into the next row: the last ends in "VISINI TE ", and below
    // it follow "NAKNADE ZA", txtGodina and "GODINU".
    const struct {
        const char* ime;
        const char* tekst;
        int vrh;
    } naslovi[] = {
        {"lblNaslov1", "PRIJAVA O UPLATI DOPRINOSA", 300},
        {"lblNaslov2", "PO OSNOVU UGOVORENE NAKNADE,", 560},
        {"lblNaslov3", "ODNOSNO NAKNADE PO OSNOVU UGOVORA O DOPUNSKOM RADU I VISINI TE ", 820}};
    for (const auto& n : naslovi)
        z.tekst(s(n.ime), 0, n.vrh, kSirinaUn, 260, s(n.tekst), fMUN(10, true)).poravnanje =
            Poravnanje::Centar;
    z.tekst(s("lblNaknadaZa"), 3600, 1080, 1500, 260, s("NAKNADE ZA"), fMUN(10, true));
    z.tekst(s("txtGodina"), 5100, 1080, 800, 260, QString(), fMUN(10, true)).poravnanje =
        Poravnanje::Centar;
    z.tekst(s("lblGodinu"), 6000, 1080, 1500, 260, s("GODINU"), fMUN(10, true));
    z.tekst(s("lblRedBr"), 0, 1500, 700, 240, s("Red.br."), fMUN(7, true));
    z.tekst(s("lblNazivObelezja"), 750, 1500, 3500, 240, s("Naziv obele`ja"), fMUN(7, true));
    z.tekst(s("lblProstor"), 4400, 1500, 5000, 240, s("Prostor za odgovore"), fMUN(7, true));
    z.linija(s("linTabela"), 0, 1760, kSirinaUn, 1760);
    // Each item: its number, its wording on up to two lines, the boxes beside it.
    const auto stavka = [&](const char* broj, int vrh, const char* prvi, const char* drugi,
                            int visina = 560) {
        // The rule closing an item lies 40 above the next one: 1800 + 560 = 2360 before 2400.
        // Items 3 and 7 pass 860 and 960 because they hold two rows of boxes and four categories.
        // The positions are written out, so a taller item means moving everything below it.
        z.tekst(s("lblRb") + s(broj), 0, vrh, 700, 240, s(broj), fMUN(8));
        z.tekst(s("lblStavka") + s(broj), 750, vrh, 3500, 240, s(prvi), fMUN(7));
        if (*drugi)
            z.tekst(s("lblStavka2") + s(broj), 750, vrh + 220, 3500, 240, s(drugi), fMUN(7));
        z.linija(s("linStavka") + s(broj), 0, vrh + visina, kSirinaUn, vrh + visina);
    };
    stavka("1.", 1800, "Naziv (prezime i ime) i sedi{te isplatioca naknade",
           "Broj MF rolne i pozicije");
    z.tekst(s("txtNazivIsplatioca"), 4400, 1800, 6500, 480, QString(), fMUN(9, true)).mozeRasti =
        true;
    stavka("2.", 2400, "Registarski broj isplatioca naknade", "");
    kutije(z, "txtRbIN", 10, 4400, 2460, false);
    stavka("3.", 3000, "Prezime i ime osiguraonika", "", 860);
    // Names fill from the left, unlike the numbers on this form. Twenty boxes end at 4400 + 20 *
    // 260 = 9600; characters beyond the twentieth, or the fifteenth for txtIme, have no box.
    kutije(z, "txtPrezime", 20, 4400, 3060, true);
    kutije(z, "txtIme", 15, 4400, 3340, true);
    stavka("4.", 3900, "Poreski identifikacioni broj isplatioca naknade", "");
    kutije(z, "txtPIB", 9, 4400, 3960, false);
    stavka("5.", 4500, "Jedinstveni mati~ni broj osiguraonika", "");
    kutije(z, "txtJMBG", 13, 4400, 4560, false);
    stavka("6.", 5100, "Mati~ni broj registra", "");
    kutije(z, "txtMBR", 8, 4400, 5160, false);
    stavka("7.", 5700, "Kategorija osiguraonika", "", 960);
    int y = 5700;
    for (const char* k : {"a) zaposleni", "b) samostalne delatnosti", "c) poljoprivrednik",
                          "d) korisnik penzije"}) {
        // The object's name contains its position: lblKategorija5700, 5920, 6140 and 6360. Moving
        // the item renames these labels.
        z.tekst(s("lblKategorija") + QString::number(y), 4400, y, 4000, 220, s(k), fMUN(7));
        y += 220;
    }
    stavka("8.", 6700, "Osnov za isplatu ugovorene nadoknade", "");
    kutije(z, "txtOsnov", 2, 4400, 6760, false);
    // Shares the prefix of the two boxes but has no number, so txtOsnov is the wording beside
    // txtOsnov1 and txtOsnov2. The boxes end at 4920, before it starts at 5100.
    z.tekst(s("txtOsnov"), 5100, 6780, 5800, 240, QString(), fMUN(8));
    stavka("9.", 7300, "Visina ugovorene naknade *", "");
    kutije(z, "txtNaknada", 8, 4400, 7360, false);
    kutije(z, "txtNaknadaPara", 2, 4400 + 8 * kKutija + 80, 7360, false);
    stavka("10.", 7900, "Visina pla}enog doprinosa", "");
    kutije(z, "txtDoprinos", 8, 4400, 7960, false);
    kutije(z, "txtDoprinosPara", 2, 4400 + 8 * kKutija + 80, 7960, false);
    z.tekst(s("lblDatumIsplate"), 0, 8620, 4300, 240,
            s("Datum isplate ugovorene naknade i uplate doprinosa"), fMUN(7));
    // Numbered from the right like the digits, so box 1 takes the last character of the date and
    // box 8 the first.
    kutije(z, "txtDatum", 8, 4400, 8620, false);
    z.tekst(s("lblFusnota"), 0, 9200, kSirinaUn, 240,
            s("* Oporeziv prihod koji slu`i kao osnovica na koju se pla}a doprinos."), fMUN(7));
    z.tekst(s("lblBrojIDatum"), 0, 9700, 3000, 240, s("Broj i datum prijave:"), fMUN(8));
    z.tekst(s("lblPrimio"), 0, 10100, 3000, 240, s("Primio:"), fMUN(8));
    z.tekst(s("lblUneo"), 0, 10500, 3000, 240, s("Uneo:"), fMUN(8));
    z.tekst(s("lblMesto"), 0, 11200, 5000, 240, s("U ___________ dana ___________ godine"),
            fMUN(8));
    z.tekst(s("lblPodnosilac"), 7000, 11200, 3000, 240, s("Podnosilac prijave"), fMUN(8));
    z.linija(s("linPotpis"), 6800, 11900, kSirinaUn, 11900);
    return r;
}

namespace {

// Two persons and a filler line of a MUN-K list, amounts with cents.
RecordSet primerMUNK() {
    RecordSet rs = RecordSet::napravi({{s("Red_Br"), AdoTip::adInteger, 4},
                                       {s("Naziv"), AdoTip::adVarWChar, 500},
                                       {s("JMBG"), AdoTip::adVarWChar, 15},
                                       {s("Oporezivi_Iznos"), AdoTip::adDouble, 8},
                                       {s("Doprinos"), AdoTip::adDouble, 8}});
    rs.dodajRed({1, s("Peri} Ana"), s("0101990710011"), 14814.8, 3259.26});
    rs.dodajRed({2, s("Babi} Jovan"), s("0202985710022"), 333.27, 73.32});
    // The filler line shows the blank cases: null amounts empty all their boxes, and the empty
    // JMBG hides the boxes for the basis.
    rs.dodajRed({3, QString(), QString(), QVariant(), QVariant()});
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

void registruj() {
    // The builder needs a row count, so a lambda supplies one page's worth: poslednja is then 1
    // and the totals line belongs to the first page, where the three sample rows are. The form
    // below reads no rows and is registered without a sample.
    registrujIzvestaj({s("rptMUN_K"), [] { return rptMUN_K(kLinijaStrane); }, &primerMUNK});
    registrujIzvestaj({s("rptMUN"), &rptMUN, {}});
}

}  // namespace zorel::rptMUN
