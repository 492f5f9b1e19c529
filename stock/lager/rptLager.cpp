/*
 * Builds a stock list as a report definition, joins it to the rows of a record set and hands the
 * pages to the viewer. The columns come from constant tables: napravi picks and adjusts a copy of
 * them by the settings, then one pass over that copy places caption, detail field and total at the
 * same x, so the three bands stay aligned. Prikazi calls Slozi and Slozi calls napravi, so the
 * layout is made anew for each run and nothing is kept between runs.
 */
#include "stock/lager/rptLager.h"

#include "data/modFont.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::rptLager {
namespace {

// QStringLiteral takes a string literal only, so the names held as const char* in the tables go
// through QLatin1String instead.
#define S QStringLiteral

using namespace report;

Font fontRptLager(double velicina, bool podebljan = false) {
    return {.ime = S("Arial"), .velicina = velicina, .podebljan = podebljan};
}

// One printed column. format and dole are tested by their first character, so an unused one must
// be "" and not null.
struct KolonaRptLager {
    const char* polje;
    const char* objekat;  // the detail field's name
    const char* gore;
    const char* dole;
    int sirina;
    const char* format;
    bool zbir;
    bool brem;  // four decimals in the business kind "BREM"
};

// Printed left to right in this order. The widths add up to 11350, the full width of PROS, and
// PROD starts with the same ten columns.
const KolonaRptLager kProsecne[] = {
    {"ROB_SIFRA", "fldSifra", "[ifra", "", 900, "", false, false},
    {"ROB_NAZIV", "fldNaziv", "Naziv", "", 2900, "", false, false},
    {"ROB_JM", "fldJm", "Jm", "", 450, "", false, false},
    {"SLG_KOL_UL", "fldKolUl", "Ulazna", "koli~ina", 950, "##,##0.00", true, true},
    {"SLG_KOL_IZL", "fldKolIzl", "Izlazna", "koli~ina", 950, "##,##0.00", true, true},
    {"STANJE", "fldStanje", "Stanje", "", 950, "##,##0.000", true, true},
    {"SLG_PROS_CEN", "fldProsCen", "Pros.", "cena", 950, "##,##0.0000", false, true},
    {"SLG_NAB_VRED_UL", "fldNabVredUl", "Vrednost ulaza", "", 1100, "##,##0.00", true, true},
    {"SLG_NAB_VRED_IZL", "fldNabVredIzl", "Vrednost", "izlaza", 1100, "##,##0.00", true, true},
    {"NABVRED", "fldNabVred", "Vrednost", "", 1100, "##,##0.00", true, true},
};
// Appended after the columns above for PROD: 4400 more, 15750 in all.
const KolonaRptLager kProdajneRptLager[] = {
    {"SLG_PROD_CEN", "fldProdCen", "Prod.", "cena", 950, "##,##0.00", false, false},
    {"SLG_PROD_VRED_UL", "fldProdVredUl", "Prod. vrednost ulaza", "", 1150, "##,##0.00", true,
     false},
    {"SLG_PROD_VRED_IZL", "fldProdVredIzl", "Prod. vrednost izlaza", "", 1150, "##,##0.00", true,
     false},
    {"PRODVRED", "fldProdVred", "Prodajna", "vrednost", 1150, "##,##0.00", true, false},
};
// The short list: the optional columns are placed and shown by the run.
const KolonaRptLager kSkraceni[] = {
    {"ROB_SIFRA", "fldSifra", "[ifra", "", 900, "", false, false},
    {"ROB_STARA_SIFRA", "fldStaraSifra", "Stara {ifra", "", 900, "", false, false},
    {"ROB_SIFRA_DOB", "fldSifraDobavljaca", "[ifra dob.", "", 900, "", false, false},
    {"ROB_BAR_KOD", "fldBarKod", "Bar-kod", "", 1100, "", false, false},
    {"ROB_NAZIV", "fldNaziv", "Naziv", "", 3200, "", false, false},
    {"ROB_JM", "fldJm", "Jm", "", 450, "", false, false},
    {"STANJE", "fldStanje", "Koli~ina", "", 1000, "##,##0.000", false, true},
    {"SLG_PROS_CEN", "fldNabCen", "Cena", "", 1000, "##,##0.00", false, true},
    {"NABVRED", "fldNabVred", "Vrednost", "", 1150, "##,##0.00", true, true},
    {"SLG_PROD_CEN", "fldProdCen", "Cena", "", 1000, "##,##0.00", false, false},
    {"PRODVRED", "fldProdVred", "Vrednost", "", 1150, "##,##0.00", true, false},
};

// Whether a column of the short list prints.
bool uSkracenom(const Postavke& p, const QString& objekat) {
    // prodCena swaps price and value as a pair, so the list shows purchase or selling figures, not
    // both.
    if (objekat == S("fldNabCen") || objekat == S("fldNabVred")) return !p.prodCena;
    if (objekat == S("fldProdCen") || objekat == S("fldProdVred")) return p.prodCena;
    // The two code flags also decide the barcode below. The columns then add up to 8800 with
    // neither code (barcode printed), 9700 with one code (barcode printed) and 9500 with both (no
    // barcode).
    if (objekat == S("fldSifraDobavljaca")) return p.imaSifreDob;
    if (objekat == S("fldStaraSifra")) return p.imaStareSifre;
    // The barcode in the supplier code's place, or in the old code's with supplier codes only.
    if (objekat == S("fldBarKod")) return !p.imaSifreDob || !p.imaStareSifre;
    return true;
}

}  // namespace

Izvestaj napravi(const Postavke& p) {
    Izvestaj r;
    r.tekstoviUYu = false;
    r.poljaUYu = false;
    // Copies, because PROD changes some entries below while the tables stay constant.
    std::vector<KolonaRptLager> kolone;
    if (p.vrsta == Vrsta::Skraceni) {
        for (const KolonaRptLager& k : kSkraceni)
            if (uSkracenom(p, QLatin1String(k.objekat))) kolone.push_back(k);
    } else {
        kolone.assign(std::begin(kProsecne), std::end(kProsecne));
        if (p.vrsta == Vrsta::PROD) {
            kolone.insert(kolone.end(), std::begin(kProdajneRptLager), std::end(kProdajneRptLager));
            // Taken by reference so the changes land in the copies. Clearing brem means p.brem has
            // no effect on PROD: STANJE keeps its three decimals there.
            for (KolonaRptLager& k : kolone) {
                // No total of the balance at selling prices; the value is the purchase one.
                if (QLatin1String(k.polje) == S("STANJE")) k.zbir = false;
                if (QLatin1String(k.polje) == S("NABVRED")) k.gore = "Nabavna", k.dole = "vrednost";
                k.brem = false;
            }
        }
    }
    r.strana.orijentacija =
        p.vrsta == Vrsta::PROD ? Orijentacija::Polozeno : Orijentacija::Uspravno;
    // The title, the lines, the print date and the page number are placed from this sum, so they
    // follow when a column is added. A short list 8800 wide has the date label at 5800 and the
    // date at 7300.
    int sirina = 0;
    for (const KolonaRptLager& k : kolone) sirina += k.sirina;
    // The tables hold captions in a raw form such as "[ifra"; they must pass through here before
    // they are printed.
    const auto prikaz = [](const char* t) { return modFont::ZaPrikaz(QLatin1String(t)); };

    Sekcija& z = r.dodajSekciju(S("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 1000);
    z.tekst(S("txtNaziv"), 0, 0, 7000, 260, QString(), fontRptLager(10, true));
    z.tekst(S("txtAdresa"), 0, 260, 7000, 260, QString(), fontRptLager(10));
    z.tekst(S("lblDatum"), sirina - 3000, 0, 1500, 260, prikaz("Datum {tampe:"), fontRptLager(9));
    z.polje(S("fldDatum"), Izvor::DatumStampe, sirina - 1500, 0, 1500, 260, fontRptLager(9))
        .format = S("dd.MM.yyyy");
    z.tekst(S("txtNaslov"), 0, 650, sirina, 320, p.naslov, fontRptLager(12, true));
    Sekcija& sd = r.dodajSekciju(S("SekcijaDo"), Oblast::ZaglavljeIzvestaja, 300);
    sd.tekst(S("txtDo"), 0, 0, sirina, 280, p.period, fontRptLager(10));
    sd.vidljiva = !p.period.isEmpty();
    Sekcija& st = r.dodajSekciju(S("SekcijaTip"), Oblast::ZaglavljeIzvestaja, 300);
    st.tekst(S("txtTip"), 0, 0, sirina, 280, p.tip, fontRptLager(10));
    st.vidljiva = !p.tip.isEmpty();

    // These bands exist before the column loop because one column writes into several of them. The
    // references have to stay valid while further sections and objects are added.
    Sekcija& zs = r.dodajSekciju(S("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 530);
    Sekcija& d = r.dodajSekciju(S("Detalji"), Oblast::Detalji, 230);
    Sekcija& pi = r.dodajSekciju(S("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 320);
    pi.linija(S("linUkupno"), 0, 10, sirina, 10);
    if (p.vrsta == Vrsta::Skraceni)
        pi.tekst(S("lblUkupno"), 0, 40, 2000, 250, S("Ukupno:"), fontRptLager(8, true));
    // Running left edge of the column. In PROS fldKolUl starts at 900 + 2900 + 450 = 4250 and its
    // boxes are 910 wide, which leaves a gap of 40 before the next column at 5200. Its captions
    // are lblKolUl and lblKolUl2, its total is fldKolUlSum.
    int x = 0;
    for (const KolonaRptLager& k : kolone) {
        const QString polje = QLatin1String(k.polje);
        const QString obj = QLatin1String(k.objekat);
        // A format that begins with # marks a number, aligned right in caption, detail and total;
        // text columns have an empty format and keep the default alignment.
        const bool broj = *k.format == '#';
        QString ime = S("lbl") + obj.mid(3);
        Objekat& g = zs.tekst(ime, x, 0, k.sirina - 40, 250, prikaz(k.gore), fontRptLager(8, true));
        if (*k.dole) {
            Objekat& dd = zs.tekst(ime + S("2"), x, 250, k.sirina - 40, 250, prikaz(k.dole),
                                   fontRptLager(8, true));
            if (broj) dd.poravnanje = Poravnanje::Desno;
        }
        Objekat& f = d.polje(obj, polje, x, 0, k.sirina - 40, 220, fontRptLager(8));
        f.format = p.brem && k.brem ? S("##,##0.0000") : QLatin1String(k.format);
        if (broj) g.poravnanje = f.poravnanje = Poravnanje::Desno;
        if (k.zbir) {
            // The sum is declared under the same name that the footer field reads, here "Suma_"
            // plus the field name. The total takes over the detail format, so the four decimals of
            // brem carry down to it.
            r.zbir(S("Suma_") + polje, polje);
            Objekat& s = pi.polje(obj + S("Sum"), S("Suma_") + polje, x, 40, k.sirina - 40, 250,
                                  fontRptLager(8, true));
            s.format = f.format;
            s.poravnanje = Poravnanje::Desno;
        }
        x += k.sirina;
    }
    zs.linija(S("linZaglavlje"), 0, 520, sirina, 520);
    Sekcija& ps = r.dodajSekciju(S("PodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    ps.polje(S("fldStrana"), Izvor::Strana, sirina - 600, 20, 600, 250, fontRptLager(8));
    return r;
}

// UpisiFirmu works on the finished definition and has to run before slozi, which makes the pages
// from that definition and the rows.
std::shared_ptr<StranicaModel> Slozi(const Postavke& p, const RecordSet& lista) {
    Izvestaj r = napravi(p);
    modStampa::UpisiFirmu(r);
    return r.slozi(lista);
}

void Prikazi(const Postavke& p, const RecordSet& lista) {
    Izv_Opsti::PrikaziIzvestaj(Slozi(p, lista), modStampa::TrenutniStampac());
}

}  // namespace zorel::rptLager

#undef S
