/*
 * Defines the printed turnover report and fills it with data. napravi() builds the layout: page
 * header, article groups with subtotals, and a closing block of payments by method and mode.
 * Slozi() takes a new layout, writes the heading texts and payment amounts into objects found by
 * name, and then lays out the rows into pages. The tables at the top are shared by both steps or
 * by several sections, which keeps names and positions in agreement.
 */
#include "retail/promet/rptPrometMaloprodaje.h"

#include "data/RecordSet.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::rptPrometMaloprodaje {

using namespace report;

namespace {

// The full width equals the right edge of the last column: 9650 + 1250 = 10900. The horizontal
// rules and the centred title rely on it.
constexpr int kSirinaRptPromet = 10900;
const QString kIznosRptPromet = QStringLiteral("##,##0.00");

Font fontRptPromet(double velicina, bool podebljan = false) {
    return {.ime = QStringLiteral("Arial"), .velicina = velicina, .podebljan = podebljan};
}

// Columns: code, name, unit, quantity sold, current price, value sold, current stock.
struct KolonaRptPromet {
    // The two heading texts stand one above the other, and an empty one is not printed. A null
    // format marks a text column, aligned left; a format marks a number, aligned right.
    const char* polje;
    int levo, sirina;
    const char* gore;
    const char* dole;
    const char* format;
};
// Both the headings and the detail fields are made from this table, so changing a position here
// moves them together. Neighbouring columns leave a gap of 50: the code ends at 900 and the name
// starts at 950.
const KolonaRptPromet kKoloneRptPromet[] = {
    {"ROB_SIFRA", 0, 900, "[ifra", "", nullptr},
    {"ROB_NAZIV", 950, 4000, "Naziv", "", nullptr},
    {"JM_OZNAKA", 5000, 500, "", "", nullptr},
    {"Prodato", 5550, 1250, "Prodata", "koli~ina", "##,##0.000"},
    {"Prod_Cen", 6850, 1300, "Cena", "(trenutna)", "##,##0.00"},
    {"PRODAJNA_VREDNOST", 8200, 1400, "Prodajna", "vrednost", "##,##0.00"},
    {"Zaliha", 9650, 1250, "Zaliha", "(trenutna)", "##,##0.000"},
};

// The payment block's rows (by Npl_Id 1..4) and columns (by mode); the text objects' names.
const char* const kNaciniRptPromet[] = {"Virmanski:", "^ekovima:", "Karticom:", "Gotovinski:"};
// Indexed by mode, then by method, in the same order as the amounts in Placanja: Npl_Id 3 in mode
// 1 is [1][2], "txtKarticomPovracaj". napravi() creates the objects under these names and Slozi()
// finds them again, so the exact spelling only has to agree with itself.
const char* const kObjektiRptPromet[3][4] = {
    {"txtVirmanski", "txtCekovima", "txtKarticom", "txtGotovina"},
    {"txtVirmanskiPovracaj", "txtCekovimaPovracaj", "txtKarticomPovracaj", "txtGotovinskiPovracaj"},
    {"txtVirmanskiNefiskalizovano", "txtCekovimaNefiskalozovano", "txtKarticomNefiskalizovano",
     "txtGotovinskiNefiskalizovano"}};

}  // namespace

// Builds the layout without any data. Objects created with an empty text are placeholders to be
// filled in later by name.
Izvestaj napravi() {
    Izvestaj r;
    r.ime = QStringLiteral("rptPrometMaloprodaje");
    r.poljaUYu = false;
    const Font mali = fontRptPromet(8), podebljan = fontRptPromet(8, true);

    Sekcija& zs = r.dodajSekciju(QStringLiteral("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 2150);
    zs.tekst(QStringLiteral("txtNaziv"), 0, 0, 6500, 240, QString(), podebljan);
    zs.tekst(QStringLiteral("txtAdresa"), 0, 250, 6500, 240, QString(), mali);
    zs.tekst(QStringLiteral("lblDatumStampe"), 7800, 0, 1500, 240, QStringLiteral("Datum {tampe:"),
             mali);
    zs.polje(QStringLiteral("fldDatumStampe"), Izvor::DatumStampe, 9300, 0, 1600, 240, mali)
        .format = QStringLiteral("dd.MM.yyyy");
    zs.tekst(QStringLiteral("lblStr"), 7800, 250, 1500, 240, QStringLiteral("str."), mali);
    zs.polje(QStringLiteral("fldStrana"), Izvor::Strana, 9300, 250, 1600, 240, mali);
    zs.tekst(QStringLiteral("txtNaslov"), 0, 620, kSirinaRptPromet, 360, QString(),
             fontRptPromet(14, true))
        .poravnanje = Poravnanje::Centar;
    zs.tekst(QStringLiteral("txtLager"), 0, 1040, 5400, 240, QString(), mali);
    zs.tekst(QStringLiteral("txtRazdoblje"), 5500, 1040, 5400, 240, QString(), mali);
    zs.tekst(QStringLiteral("txtStatus"), 0, 1300, 5400, 240, QString(), mali);
    for (const KolonaRptPromet& k : kKoloneRptPromet) {
        const QString ime = QLatin1String(k.polje);
        // The heading follows its column's alignment, so a number's title stands above its right
        // edge.
        const Poravnanje p = k.format ? Poravnanje::Desno : Poravnanje::Levo;
        if (*k.gore)
            zs.tekst(QStringLiteral("lbl") + ime, k.levo, 1600, k.sirina, 230,
                     QLatin1String(k.gore), podebljan)
                .poravnanje = p;
        if (*k.dole)
            zs.tekst(QStringLiteral("lbl2") + ime, k.levo, 1830, k.sirina, 230,
                     QLatin1String(k.dole), podebljan)
                .poravnanje = p;
    }
    zs.linija(QStringLiteral("linZaglavlje"), 0, 2100, kSirinaRptPromet, 2100);

    // The returned index ties the group's header, footer and subtotal to this one group; all three
    // must be given the same g.
    const int g = r.dodajGrupu(QStringLiteral("Grupa"), QStringLiteral("GRP_RED_BR"));
    Sekcija& zg = r.dodajSekciju(QStringLiteral("ZaglavljeGrupe"), Oblast::ZaglavljeGrupe, 300, g);
    zg.tekst(QStringLiteral("lblGrupa"), 0, 30, 700, 240, QStringLiteral("Grupa:"), podebljan);
    zg.polje(QStringLiteral("fldGrpRedBr"), QStringLiteral("GRP_RED_BR"), 700, 30, 700, 240,
             podebljan);
    zg.polje(QStringLiteral("fldGrpNaziv"), QStringLiteral("GRP_NAZIV"), 1450, 30, 6000, 240,
             podebljan);

    Sekcija& d = r.dodajSekciju(QStringLiteral("Detalji"), Oblast::Detalji, 240);
    for (const KolonaRptPromet& k : kKoloneRptPromet) {
        Objekat& o = d.polje(QStringLiteral("fld") + QLatin1String(k.polje), QLatin1String(k.polje),
                             k.levo, 0, k.sirina, 230, mali);
        if (k.format) {
            o.format = QLatin1String(k.format);
            o.poravnanje = Poravnanje::Desno;
        }
    }

    // This total is limited to group g, while the next one is declared without a group and
    // supplies the "Sve ukupno" field. Fields refer to both totals by name, as they do to data
    // columns.
    r.zbir(QStringLiteral("SumaGrupe"), QStringLiteral("PRODAJNA_VREDNOST"), Operacija::Suma,
           Opseg::Grupa, g);
    r.zbir(QStringLiteral("SumaUkupno"), QStringLiteral("PRODAJNA_VREDNOST"));
    Sekcija& pg = r.dodajSekciju(QStringLiteral("PodnozjeGrupe"), Oblast::PodnozjeGrupe, 330, g);
    // The rule spans just the value column, from 8200 to 8200 + 1400 = 9600, above the subtotal.
    pg.linija(QStringLiteral("linGrupa"), 8200, 20, 9600, 20);
    pg.tekst(QStringLiteral("lblUkupnoGrupa"), 5550, 50, 2600, 240,
             QStringLiteral("Ukupno po grupi:"), podebljan);
    Objekat& sg = pg.polje(QStringLiteral("fldSumaGrupe"), QStringLiteral("SumaGrupe"), 8200, 50,
                           1400, 240, podebljan);
    sg.format = kIznosRptPromet;
    sg.poravnanje = Poravnanje::Desno;

    Sekcija& pi =
        r.dodajSekciju(QStringLiteral("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 1900);
    pi.linija(QStringLiteral("linUkupno"), 0, 20, kSirinaRptPromet, 20);
    pi.tekst(QStringLiteral("lblSveUkupno"), 5550, 60, 2600, 240, QStringLiteral("Sve ukupno:"),
             podebljan);
    Objekat& su = pi.polje(QStringLiteral("fldSveUkupno"), QStringLiteral("SumaUkupno"), 8200, 60,
                           1400, 240, podebljan);
    su.format = kIznosRptPromet;
    su.poravnanje = Poravnanje::Desno;
    // Left edges of the three payment modes. The step of 2400 against a text width of 2300 leaves
    // 100 between columns; only modes 1 and 2 get a heading.
    const int kolone[3] = {2000, 4400, 6800};
    pi.tekst(QStringLiteral("lblPovracaj"), kolone[1], 500, 2300, 240,
             QStringLiteral("Povra}aj robe"), podebljan)
        .poravnanje = Poravnanje::Desno;
    pi.tekst(QStringLiteral("lblNefiskalizovano"), kolone[2], 500, 2300, 240,
             QStringLiteral("Nefiskalizovano"), podebljan)
        .poravnanje = Poravnanje::Desno;
    for (int n = 0; n < 4; ++n) {
        // Rows are 260 apart: the fourth starts at 780 + 3 * 260 = 1560 and ends at 1800, inside
        // the section height of 1900. A further method would need a taller section.
        const int vrh = 780 + n * 260;
        pi.tekst(QStringLiteral("lblNacin%1").arg(n + 1), 0, vrh, 1900, 240,
                 QLatin1String(kNaciniRptPromet[n]), podebljan);
        for (int m = 0; m < 3; ++m)
            pi.tekst(QLatin1String(kObjektiRptPromet[m][n]), kolone[m], vrh, 2300, 240,
                     QStringLiteral("0,00"), mali)
                .poravnanje = Poravnanje::Desno;
    }
    return r;
}

std::shared_ptr<StranicaModel> Slozi(const RecordSet& redovi, const Zaglavlje& z,
                                     const Placanja& placanja) {
    // Each print starts from a new layout, so no text of an earlier print can remain in it.
    Izvestaj r = napravi();
    modStampa::UpisiFirmu(r);
    // The objects are used without a null check, so each name looked up here must exist in
    // napravi().
    r.objekat(QStringLiteral("txtNaslov"))->tekst = QStringLiteral("Periodi~ni promet");
    r.objekat(QStringLiteral("txtRazdoblje"))->tekst = z.razdoblje;
    r.objekat(QStringLiteral("txtLager"))->tekst = z.lager;
    r.objekat(QStringLiteral("txtStatus"))->tekst = z.status;
    // Overwrites the "0,00" placeholders; the loops run over the same mode and method indexes that
    // napravi() used to place them.
    for (int m = 0; m < 3; ++m)
        for (int n = 0; n < 4; ++n)
            r.objekat(QLatin1String(kObjektiRptPromet[m][n]))->tekst =
                formatirajBroj(placanja[size_t(m)][size_t(n)], kIznosRptPromet);
    // Comes last, because the pages are to be made from the texts set above.
    return r.slozi(redovi);
}

}  // namespace zorel::rptPrometMaloprodaje
