// The purchase calculation printouts: the wholesale lines by the VAT status of the firm and the
// invoice, deductibility, the location's prices and the two variants, read on the page model;
// the import divisor; the cost invoice's identification on its first row; the printouts of a
// stored invoice with the 2010 switch and the retail calculation's "TK broj".
#include "purchasing/kalkulacije/StampaKalkulacije.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "ledger/knjige/clsTK.h"
#include "purchasing/kalkulacije/rptKalkulacije.h"
#include "sales/stampa/StampaRacuna.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/stock/nivelacije/Lager.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// The first text of an object on the page ("" when it is not there).
QString na(const report::Stranica& p, const char* ime) {
    // An object drawn with an empty text and one not on the page both come back as "", so a check
    // against "" cannot tell them apart.
    const report::Stavka* x = p.prva(s(ime));
    return x ? x->tekst : QString();
}

// One invoice line with the net price given, not computed: the defaults agree (100 less 10 % plus
// 5 of costs is 95), but a caller passing other prices keeps the same discount and costs. The
// selling price is a QVariant so that a null can be stored.
RecordSet stavka(const QVariant& prodCen = 150.0, bool odbija = true, double kol = 2,
                 double nab = 100, double neto = 95) {
    using namespace AdoTip;
    RecordSet st = RecordSet::napravi({{s("Rob_Sifra"), adVarWChar, 25},
                                       {s("Rob_Naziv"), adVarWChar, 250},
                                       {s("Rob_Stara_Sifra"), adVarWChar, 25},
                                       {s("Rob_Sifra_Dob"), adVarWChar, 25},
                                       {s("Rob_Cena"), adDouble, 8},
                                       {s("Jm_Oznaka"), adVarWChar, 15},
                                       {s("Kolicina"), adDouble, 8},
                                       {s("Nab_Cen"), adDouble, 8},
                                       {s("Rabat"), adDouble, 8},
                                       {s("Zav_Tr"), adDouble, 8},
                                       {s("Neto_Cen"), adDouble, 8},
                                       {s("Prod_Cen"), adDouble, 8},
                                       {s("Por_Stopa"), adDouble, 8},
                                       {s("Odbija_PDV"), adBoolean, 1}});
    // The price-list price, 130, differs from the default selling price, 150, so the printed
    // figure shows which one was chosen. Booleans are stored as -1 and 0, as in the database rows.
    st.dodajRed({s("A1"), s("Čokolada"), s("S1"), s("D1"), 130.0, s("kom"), kol, nab, 10.0, 5.0,
                 neto, prodCen, 20.0, odbija ? -1 : 0});
    st.zavrsiUcitavanje();
    return st;
}

// The dependent costs as the class lists them for the prints, without rows.
RecordSet troskoviZaStampu() {
    using namespace AdoTip;
    // Rows are added by position, so the values in the tests must keep this order. The posting
    // date is a column of its own because the import variant prints it instead of the document
    // date.
    return RecordSet::napravi({{s("Zur_Red_Br"), adInteger, 4},
                               {s("Zur_Br_Dok"), adVarWChar, 30},
                               {s("Zur_Datum"), adDate, 8},
                               {s("Zur_Datum_Knjizenja"), adDate, 8},
                               {s("Pl_Naziv"), adVarWChar, 100},
                               {s("Tur_NAZIV"), adVarWChar, 100},
                               {s("Tur_Odbija_PDV"), adBoolean, 1},
                               {s("Por_Stopa"), adDouble, 8},
                               {s("Iznos"), adDouble, 8},
                               {s("Vrednost"), adDouble, 8},
                               {s("Porez"), adDouble, 8}});
}

// One row of the table: the conditions, the item and the texts expected on the page. The texts are
// compared after formatting, so rounding and the decimal comma are covered too.
struct SlucajVP {
    const char* opis;
    // In the order used by the cases: firm in VAT, invoice with VAT, location at selling prices,
    // older variant, price-list prices. Deductibility belongs to the invoice line and is therefore
    // kept apart, in odbija.
    kalkulacijaUR::Uslovi u;
    bool odbija;
    const char *neto, *prod, *prodVred, *bez, *ruc;
    // The item: quantity, purchase and net price, selling price, and the purchase value shown.
    double kol = 2, nab = 100, netoCena = 95, prodCena = 150;
    // Quantity times the purchase price before discount and costs, 2 × 100, not times the net
    // price.
    const char* nabVred = "200,00";
};

class VeleprodajaTabela : public ::testing::TestWithParam<SlucajVP> {};

TEST_P(VeleprodajaTabela, NaStrani) {
    const SlucajVP& c = GetParam();
    // Goes the same way as a print: the invoice line is turned into calculation lines under the
    // given conditions, then laid out, and the page is read.
    const RecordSet l = kalkulacijaUR::LinijeVeleprodaje(
        stavka(c.prodCena, c.odbija, c.kol, c.nab, c.netoCena), c.u);
    const auto m = rptKalkulacije::rptUlaznaVLPKalkulacijaIzgled().slozi(l);
    const auto p = m->stranica(0);
    ASSERT_TRUE(p);
    // Tax that cannot be deducted becomes part of the cost: 95 × 1.20 = 114 when the firm is
    // outside VAT or the line is not deductible. An invoice without VAT leaves 95 even on a
    // non-deductible line, as there is no tax to add.
    EXPECT_EQ(na(*p, "fldNETO_CENA"), s(c.neto)) << c.opis;
    // For a firm in VAT the current variant shows the price with tax, 150 × 1.20 = 180; outside
    // VAT it stays 150. At a purchase-price location the net price takes the place of the selling
    // price, 95 × 1.20 = 114. The older variant adds no tax.
    EXPECT_EQ(na(*p, "fldPROD_CENA"), s(c.prod)) << c.opis;
    // Computed from the unrounded price: 139.99 × 1.20 = 167.988, times 3.333 gives 559.90, while
    // the printed 167.99 would give 559.91.
    EXPECT_EQ(na(*p, "fldPROD_VREDNOST"), s(c.prodVred)) << c.opis;
    // Empty in the older variant, where the case rows expect "".
    EXPECT_EQ(na(*p, "fldPROD_CENA_BEZ_PDV"), s(c.bez)) << c.opis;
    // The margin compares the selling price without tax with the net cost: (150 − 95) × 2 = 110,
    // or (150 − 114) × 2 = 72 when the tax is part of the cost. It is zero when the selling price
    // is itself taken from the net price.
    EXPECT_EQ(na(*p, "fldRUC"), s(c.ruc)) << c.opis;
    EXPECT_EQ(na(*p, "fldNABAVNA_VREDNOST"), s(c.nabVred)) << c.opis;
}

using U = kalkulacijaUR::Uslovi;
// Most cases change one condition against the first, so a failing name points at the rule
// involved. The three older-variant cases differ in the source of the price: the line's 150, the
// price list's 130 or the net 95. The last two use a fractional quantity and net price to expose
// early rounding: (139.99 − 97.49025) × 3.333 = 141.65, and with tax in the cost 97.49025 × 1.20 =
// 116.9883, leaving 76.66.
INSTANTIATE_TEST_SUITE_P(
    Slucajevi, VeleprodajaTabela,
    ::testing::Values(
        // firm in VAT, invoice with VAT, deductible, selling-price location
        SlucajVP{"odbija", U{true, true, true, false, false}, true, "95,00", "180,00", "360,00",
                 "150,00", "110,00"},
        SlucajVP{"firma van PDV", U{false, true, true, false, false}, true, "114,00", "150,00",
                 "300,00", "150,00", "72,00"},
        SlucajVP{"ne odbija", U{true, true, true, false, false}, false, "114,00", "180,00",
                 "360,00", "150,00", "72,00"},
        SlucajVP{"racun bez PDV", U{true, false, true, false, false}, false, "95,00", "180,00",
                 "360,00", "150,00", "110,00"},
        SlucajVP{"nabavne cene", U{true, true, false, false, false}, true, "95,00", "114,00",
                 "228,00", "95,00", "0,00"},
        SlucajVP{"stara, prodajne", U{true, true, true, true, false}, true, "95,00", "150,00",
                 "300,00", "", "110,00"},
        SlucajVP{"stara, cenovnik", U{true, true, false, true, true}, true, "95,00", "130,00",
                 "260,00", "", "70,00"},
        SlucajVP{"stara, nabavne", U{true, true, false, true, false}, true, "95,00", "95,00",
                 "190,00", "", "0,00"},
        // 3.333 at 97.49025, selling at 139.99 without VAT.
        SlucajVP{"centi, odbija", U{true, true, true, false, false}, true, "97,49", "167,99",
                 "559,90", "139,99", "141,65", 3.333, 99.99, 97.49025, 139.99, "333,27"},
        SlucajVP{"centi, firma van PDV", U{false, true, true, false, false}, true, "116,99",
                 "139,99", "466,59", "139,99", "76,66", 3.333, 99.99, 97.49025, 139.99, "333,27"}));

// The dependent costs under the wholesale calculation: the current variant's lines show the
// amount charged, the older variant's lines have none on purpose and the layout records no
// missing column for it (the test's check of missing names).
TEST(Kalkulacije, ZavisniTroskoviObeVarijante) {
    RecordSet troskovi = troskoviZaStampu();
    const QDateTime dan(QDate(2026, 3, 2), QTime(0, 0));
    // The amount and the value differ, 12.50 and 120.75, so a swapped column would show.
    troskovi.dodajRed(
        {4, s("T-1"), dan, dan, s("Prevoznik"), s("Prevoz"), -1, 20.0, 12.5, 120.75, 24.15});
    troskovi.zavrsiUcitavanje();
    for (const bool saIznosom : {true, false}) {
        SCOPED_TRACE(saIznosom);
        // A new layout for each variant, so the costs bound in the first round cannot reach the
        // second.
        report::Izvestaj r = rptKalkulacije::rptUlaznaVLPKalkulacijaIzgled();
        // Binding fails when the name matches no sub-layout; without this assertion the checks
        // below would report missing texts instead of the cause.
        ASSERT_TRUE(
            r.postaviPodatke(s("Subreport1"), kalkulacijaUR::LinijeTroskova(troskovi, saIznosom)));
        // The goods line is needed just to have a calculation to print the costs under; its
        // figures are not checked here.
        const auto m = r.slozi(kalkulacijaUR::LinijeVeleprodaje(stavka(), U{}));
        const auto p = m->stranica(0);
        ASSERT_TRUE(p);
        EXPECT_EQ(na(*p, "fldVrednost"), s("120,75"));
        EXPECT_EQ(na(*p, "fldIznos"), saIznosom ? s("12,50") : QString());
    }
}

// A missing selling price stays null in the price and in the margin instead of counting as zero,
// which would show a loss of the whole net value. The net price does not depend on it and remains.
TEST(Kalkulacije, PraznaCenaDajePraznoINaziv) {
    // Session settings are shared by all tests in the process, so they are switched on for this
    // one call and back off before the checks.
    sesija().blnIRStaraSifra = sesija().blnIRSifraDob = true;
    RecordSet l = kalkulacijaUR::LinijeVeleprodaje(stavka(QVariant()), U{});
    sesija().blnIRStaraSifra = sesija().blnIRSifraDob = false;
    EXPECT_TRUE(l.value(s("Prod_Cena")).isNull());
    EXPECT_TRUE(l.value(s("RUC")).isNull());
    EXPECT_EQ(l.value(s("Neto_Cena")).toDouble(), 95.0);
    // The supplier's code replaces the old one; the letters in the 7-bit form.
    EXPECT_EQ(l.value(s("Rob_Naziv")).toString(), s("^okolada (D1)"));
}

// The divisor is the exchange rate just when option 2 is chosen and the rate is above 1. Other
// options, and rates of 1.0 or 0.5, give 1, so the prices stay as stored and nothing is multiplied
// up by a fractional rate.
TEST(Kalkulacije, DelilacUvoza) {
    struct {
        int opcija;
        double kurs, delilac;
    } const slucajevi[] = {
        {2, 117.5, 117.5}, {1, 117.5, 1}, {0, 117.5, 1}, {2, 1.0, 1}, {2, 0.5, 1}};
    for (const auto& c : slucajevi)
        EXPECT_EQ(kalkulacijaUR::Delilac(c.opcija, c.kurs), c.delilac) << c.opcija << ' ' << c.kurs;

    using namespace AdoTip;
    // The import lines read the Sur_ columns directly, unlike the wholesale lines, whose source
    // uses names such as Nab_Cen and Neto_Cen.
    RecordSet st = RecordSet::napravi({{s("Rob_Sifra"), adVarWChar, 25},
                                       {s("Rob_Naziv"), adVarWChar, 250},
                                       {s("Jm_Oznaka"), adVarWChar, 15},
                                       {s("Sur_Kolicina"), adDouble, 8},
                                       {s("Sur_Nab_Cen"), adDouble, 8},
                                       {s("Sur_Rabat"), adDouble, 8},
                                       {s("Sur_Zav_Tr"), adDouble, 8},
                                       {s("Sur_Neto_Cen"), adDouble, 8}});
    // Chosen to divide evenly by 117.5: 235 gives 2, 23.5 gives 0.2 and 258.5 gives 2.2.
    st.dodajRed({s("A1"), s("Roba"), s("kom"), 4.0, 235.0, 0.0, 23.5, 258.5});
    st.zavrsiUcitavanje();
    const RecordSet l = kalkulacijaUR::LinijeUvoza(st, 117.5);
    EXPECT_DOUBLE_EQ(l.value(s("Nab_Cena")).toDouble(), 2.0);
    // Values are the divided price times the quantity: 2 × 4 = 8, and for the net value 2.2 × 4 =
    // 8.8.
    EXPECT_DOUBLE_EQ(l.value(s("Nabavna_Vrednost")).toDouble(), 8.0);
    EXPECT_DOUBLE_EQ(l.value(s("Zav_Tr")).toDouble(), 0.2);
    EXPECT_DOUBLE_EQ(l.value(s("Neto_Vrednost")).toDouble(), 8.8);
    EXPECT_EQ(l.value(s("Rob_Naziv")).toString(), s("A1:Roba"));
}

// Two costs of the same invoice: the first line carries the document number, date and supplier,
// the second leaves them null so that the print does not repeat them.
TEST(Kalkulacije, TrosakPrvimRedom) {
    RecordSet t = troskoviZaStampu();
    const QDateTime d(QDate(2012, 3, 1), QTime(0, 0));
    // The posting date lies two days after the document date, which lets the import check below
    // tell which of them was used.
    t.dodajRed(
        {7, s("T-1"), d, d.addDays(2), s("Špediter"), s("Carina"), -1, 20.0, 50.0, 120.0, 20.0});
    t.dodajRed(
        {7, s("T-1"), d, d.addDays(2), s("Špediter"), s("Prevoz"), 0, 20.0, 30.0, 120.0, 20.0});
    t.zavrsiUcitavanje();
    RecordSet l = kalkulacijaUR::LinijeTroskova(t, true);
    EXPECT_EQ(l.value(s("Zur_Br_Dok")).toString(), s("T-1"));
    // The names are in the 7-bit form at this stage, with "[" for Š; the layout turns them back,
    // as the page check at the end shows.
    EXPECT_EQ(l.value(s("Pl_Naziv")).toString(), s("[pediter"));
    // The deductible flag becomes a mark for print: "*" for -1 and an empty text for 0.
    EXPECT_EQ(l.value(s("Tur_Odbija_PDV")).toString(), s("*"));
    l.MoveNext();
    EXPECT_TRUE(l.value(s("Zur_Br_Dok")).isNull());
    EXPECT_TRUE(l.value(s("Zur_Datum")).isNull());
    EXPECT_EQ(l.value(s("Tur_Naziv")).toString(), s("Prevoz"));
    EXPECT_EQ(l.value(s("Tur_Odbija_PDV")).toString(), QString());
    // The older variant has no amount; the import one dates by posting and divides.
    EXPECT_LT(kalkulacijaUR::LinijeTroskova(t, false).indeksPolja(s("Iznos")), 0);
    // The third argument selects the posting date and the fourth is the divisor: 50 / 2 = 25. The
    // list t has already served two calls and the result still begins with its first cost.
    RecordSet u = kalkulacijaUR::LinijeTroskova(t, true, true, 2);
    EXPECT_EQ(u.value(s("Zur_Datum")).toDateTime(), d.addDays(2));
    EXPECT_DOUBLE_EQ(u.value(s("Iznos")).toDouble(), 25.0);
    // On the page of the calculation, in the dependent-costs sub-layout, with its letters.
    report::Izvestaj r = rptKalkulacije::rptUlaznaVLPKalkulacijaIzgled();
    // The cursor of l was moved to the second row above, yet both costs are printed, so the layout
    // does not start from the current row.
    r.postaviPodatke(s("Subreport1"), l);
    // The main calculation has no lines here; a page is still made and carries the costs.
    const auto p = r.slozi(RecordSet())->stranica(0);
    ASSERT_TRUE(p);
    EXPECT_EQ(na(*p, "fldPl_Naziv"), s("Špediter"));
    EXPECT_EQ(p->objekta(s("fldTur_Naziv")).size(), 2u);
    // Sum of the two costs, 50 + 30.
    EXPECT_EQ(na(*p, "fldSuma_Iznos"), s("80,00"));
}

// A stored invoice printed through the register's commands.
class StampaKalkulacijeDb : public test::LagerDb {
  public:
    // Finished prints in the order they were handed over; they are kept here instead of going to a
    // printer, and tekst reads the last one.
    std::vector<std::shared_ptr<report::StranicaModel>> predato;
    // Object names of the dialogs that were opened, in order, so a test can also prove that none
    // was.
    std::vector<QString> prikazane;
    // The answer given to Izb_Opcije. The handler reads it through this when the dialog opens, so
    // a test may change it between two prints.
    int opcija = 1;
    int dobavljac = 0, artikal = 0;

    // The base fixture goes first, since the supplier and the article are stored in the database
    // it prepares.
    void SetUp() override {
        LagerDb::SetUp();
        dobavljac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('D1', 'Dobavljac') RETURNING "
               "Pl_Id");
        artikal = roba(s("A1"), 4, 100);
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool) {
            predato.push_back(std::move(m));
        });
        // Replaces every modal dialog: the name is recorded and the call returns at once. Without
        // it a print that asks a question would wait for a user.
        Modalno::postaviRukovaoca([this](QObject* f) {
            prikazane.push_back(f->objectName());
            if (f->objectName() == s("Izb_Opcije")) izbori::opcije().lngOpcija = opcija;
            return 0;
        });
    }
    // The handlers hold a pointer to this fixture, so they are removed before it goes away. The
    // activity type is session state and would otherwise change the basis text in later tests.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        okvirStampe::postaviPredaju({});
        sesija().strVrstaDelatnosti.clear();
        LagerDb::TearDown();
    }
    // Stores an invoice with VAT and one deductible line, 2 pieces at 100, and returns its id. The
    // same day serves as document and posting date, and the ordinal also becomes the calculation
    // number; a test that must tell them apart updates the row afterwards. A zlg of 0 means the
    // fixture's own location.
    int racun(int redBr, const QDate& knjizenje, double prodCen = 150, int zlg = 0) {
        const int z = id(s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Zur_Red_Br, Zur_Br_Dok, "
                           "Zur_Datum, Zur_Datum_Knjizenja, Zur_PDV, Zur_Rbr_Kalk) VALUES (1, :p, "
                           ":z, :r, 'R', :d, :d, -1, :r) RETURNING Zur_Id"),
                         {{s("p"), dobavljac},
                          {s("z"), zlg > 0 ? zlg : lager},
                          {s("r"), redBr},
                          {s("d"), knjizenje.startOfDay()}});
        // Tax 4 is the 20 % rate, as the breakdown text in the test below confirms. Purchase and
        // net price are equal, so the line has no discount or costs.
        Sql::izvrsi(db(),
                    s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Red_Br, Sur_Kolicina, "
                      "Sur_Nab_Cen, Sur_Neto_Cen, Sur_Prod_Cen, Sur_Odbija_PDV) VALUES (:z, :r, 4, "
                      "1, 2, 100, 100, :c, -1)"),
                    {{s("z"), z}, {s("r"), artikal}, {s("c"), prodCen}});
        return z;
    }
    // With nothing printed the check fails and an empty text is returned, so the test reports the
    // failure instead of reading from an empty list.
    QString tekst(const char* ime) {
        EXPECT_FALSE(predato.empty());
        if (predato.empty()) return {};
        return na(*predato.back()->stranica(0), ime);
    }
};

// The variants change between 31 December 2009 and 1 January 2010, and the two invoices stand on
// either side of that boundary.
TEST_F(StampaKalkulacijeDb, VarijantaPoGodiniKnjizenja) {
    // A location kept at purchase prices, since that is where the older variant has a choice
    // between the price list and the net price.
    const int lagerNabavni =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Veleprodaja, "
           "Zlg_Aktivan) VALUES (1, 2, 'Veleprodaja', 0, -1, -1) RETURNING Zlg_Id");
    kalkulacijaUR::Veleprodajna(racun(1, QDate(2009, 12, 31), 150, lagerNabavni));
    // The older variant asks for the price-list prices and prints no date in the basis.
    EXPECT_EQ(prikazane, std::vector<QString>{s("Izb_Opcije")});
    EXPECT_FALSE(tekst("txtOsnov").contains(s("Datum:")));
    EXPECT_EQ(tekst("fldPROD_CENA_BEZ_PDV"), QString());

    // Cleared so that the next check sees just the dialogs of the second print: the current
    // variant opens none.
    prikazane.clear();
    kalkulacijaUR::Veleprodajna(racun(2, QDate(2010, 1, 1), 150, lagerNabavni));
    EXPECT_TRUE(prikazane.empty());
    EXPECT_TRUE(
        tekst("txtOsnov").startsWith(s("Ulazni račun rbr. 2, br.dok. R, Datum: 01.01.2010")));
    EXPECT_EQ(tekst("txtBroj"), s("2"));
    // The tax breakdown of the current variant.
    EXPECT_EQ(tekst("fldPor_Opis"), s("Opšta stopa PDV-a 20%"));
    // The base is 2 × 100 of the net price; the line's selling price of 150 would have given 300.
    EXPECT_EQ(tekst("fldOsnovica"), s("200,00"));

    // The setting naming the firm's tax number prints the ordinal.
    Sql::izvrsi(db(), s("UPDATE Zu_Rac SET Zur_Rbr_Kalk = 9"));
    // The firm's own record is reached through Komitenti, because the tax number compared with the
    // setting is the firm's and not the supplier's.
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_PIB = '777' WHERE Pl_Id = (SELECT Pl_Id FROM "
                        "Komitenti WHERE Kom_Id = 1)"));
    const int z = racun(3, QDate(2012, 5, 5), 150, lagerNabavni);
    // racun stored 3 as both ordinal and calculation number; changing the latter to 9 makes the
    // two distinguishable on the page.
    Sql::izvrsi(db(), s("UPDATE Zu_Rac SET Zur_Rbr_Kalk = 9 WHERE Zur_Id = :z"), {{s("z"), z}});
    // The same invoice is printed before and after the setting is stored, so the change from 9 to
    // 3 comes from the setting alone.
    kalkulacijaUR::Veleprodajna(z);
    EXPECT_EQ(tekst("txtBroj"), s("9"));
    Sql::izvrsi(db(), s("INSERT INTO Parametri (Par_Naziv, Par_Vrednost) VALUES (:n, '777')"),
                {{s("n"), kalkulacijaUR::kParametarPIB}});
    kalkulacijaUR::Veleprodajna(z);
    EXPECT_EQ(tekst("txtBroj"), s("3"));
}

TEST_F(StampaKalkulacijeDb, UvoznaUDevizama) {
    // The header value is independent of the line: 23500 is not 2 × 235. The totals checked below
    // therefore show that the amount is taken from the header and divided by the rate, 23500 /
    // 117.5 = 200.
    const int z = racun(4, QDate(2012, 6, 1));
    Sql::izvrsi(db(),
                s("UPDATE Zu_Rac SET Zur_Kurs = 117.5, Zur_Vrednost = 23500 WHERE Zur_Id = :z"),
                {{s("z"), z}});
    // No condition is needed, as this test stores a single invoice. The price is 2 × 117.5, so the
    // foreign price comes out as exactly 2.
    Sql::izvrsi(db(), s("UPDATE Su_Rac SET Sur_Nab_Cen = 235, Sur_Neto_Cen = 235"));
    // Option 2 makes the rate the divisor; option 0 further down leaves the price at 235 for the
    // same invoice.
    opcija = 2;
    kalkulacijaUR::Uvozna(z);
    EXPECT_EQ(tekst("fldNAB_CENA"), s("2,00"));
    EXPECT_EQ(tekst("txtIznosDin"), s("23.500,00"));
    EXPECT_EQ(tekst("txtIznosDev"), s("200,00"));
    EXPECT_EQ(tekst("txtKurs"), s("117,5000"));
    // No dependent costs: the section is suppressed.
    EXPECT_EQ(tekst("lblZavisni"), QString());
    opcija = 0;
    kalkulacijaUR::Uvozna(z);
    EXPECT_EQ(tekst("fldNAB_CENA"), s("235,00"));
}

// The trade-book number is the place of the invoice's row in the year's book, not its ordinal.
// Invoices 1, 12 and 2 are posted in January, February and March, so number 2 is third; the April
// invoice comes after it and must not count.
TEST_F(StampaKalkulacijeDb, TKBrojKnjizare) {
    racun(1, QDate(2012, 1, 5));
    racun(12, QDate(2012, 2, 5));
    const int z = racun(2, QDate(2012, 3, 5));
    racun(3, QDate(2012, 4, 5));
    // Another store's invoice and another year's stay out of the book.
    racun(5, QDate(2011, 1, 5));
    // First printed with no activity type set: the trade-book number belongs to the KNJIZARA
    // setting alone.
    kalkulacijaUR::Maloprodajna(z);
    EXPECT_FALSE(tekst("txtOsnov").contains(s("TK broj")));
    sesija().strVrstaDelatnosti = s("KNJIZARA");
    kalkulacijaUR::Maloprodajna(z);
    EXPECT_TRUE(tekst("txtOsnov").endsWith(s("; TK broj: 3"))) << tekst("txtOsnov").toStdString();
    // The same place as the walked book gives.
    clsTK tk;
    // Lists the book for the whole year, because the place is counted from its beginning.
    tk.NapuniListu(lager, QDate(2012, 1, 1), QDate(2012, 12, 31), true);
    int i = 0;
    // Counts rows up to the one for invoice 2. The comma in the searched text matters: without it
    // "UR br. 2" would also match a number such as 20.
    for (tk.rsLista.MoveFirst(); !tk.rsLista.Eof(); tk.rsLista.MoveNext()) {
        ++i;
        if (tk.rsLista.value(s("Opis")).toString().startsWith(s("UR br. 2,"))) break;
    }
    EXPECT_EQ(i, 3);
    // No row of the day begins so: no place, whatever lies before the day.
    EXPECT_EQ(clsTK::PolozajReda(lager, QDate(2012, 3, 5), true, s("UR br. 99,")), 0);
    // The tax breakdown is printed.
    EXPECT_EQ(tekst("fldIznos"), s("40,00"));
}

}  // namespace

// 3.333 @ 99.99 less 7.5 % at 20 % and 2.5 @ 40.01 at 10 %: each calculation of the invoice
// prints each quantity as typed and a purchase value a reader recomputes from the quantity, the
// price and the discount, numbers in the Serbian form, the date as dd.mm.yyyy, nothing cut.
TEST_F(StampaKalkulacijeDb, StraneSeRacunaju) {
    // The second article is under tax 5, the 10 % rate, so the invoice mixes two rates.
    const int drugi = roba(s("B2"), 5, 60);
    const int z = racun(7, QDate(2026, 6, 10));
    // Must run before the second line is inserted: the condition covers the whole invoice and
    // would overwrite that line as well. The net price is the discounted one, 99.99 × 0.925 =
    // 92.49075.
    Sql::izvrsi(db(),
                s("UPDATE Su_Rac SET Sur_Kolicina = 3.333, Sur_Nab_Cen = 99.99, Sur_Rabat = 7.5, "
                  "Sur_Neto_Cen = 92.49075, Sur_Prod_Cen = 139.99 WHERE Zur_Id = :z"),
                {{s("z"), z}});
    Sql::izvrsi(db(),
                s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Red_Br, Sur_Kolicina, "
                  "Sur_Nab_Cen, Sur_Neto_Cen, Sur_Prod_Cen, Sur_Odbija_PDV) VALUES (:z, :r, 5, "
                  "2, 2.5, 40.01, 40.01, 59.99, -1)"),
                {{s("z"), z}, {s("r"), drugi}});
    // The printouts share one signature, taking the invoice id, so the same stored invoice can be
    // run through them in a loop.
    const struct {
        const char* ime;
        void (*stampa)(int);
    } kalkulacije[] = {{"Veleprodajna", &kalkulacijaUR::Veleprodajna},
                       {"Uvozna", &kalkulacijaUR::Uvozna},
                       {"Maloprodajna", &kalkulacijaUR::Maloprodajna}};
    // The option stays at its default of 1, which gives a divisor of 1, so the import calculation
    // shows the stored prices like the others and the same expectation fits.
    for (const auto& k : kalkulacije) {
        SCOPED_TRACE(k.ime);
        predato.clear();
        k.stampa(z);
        ASSERT_EQ(predato.size(), 1u);
        // The expected lines are given as quantity, discount and tax rate, in the order they stand
        // on the invoice.
        test::StraneIzgleda(*predato.back())
            .KaoOtkucana({{3.333, 7.5, 20}, {2.5, 0, 10}}, QDate(2026, 6, 10));
    }
}
