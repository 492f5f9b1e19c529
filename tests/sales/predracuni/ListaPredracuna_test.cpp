// The pre-invoice register's lists: the selection's row test, the ordinals of what was made of
// a pre-invoice joined each once, the proposed price of a new item by location, the price from
// a typed price with VAT and the discount shift with its bound.
#include "sales/predracuni/ListaPredracuna.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"

#include <functional>
#include <tuple>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// A query row as clsIzlazniPredracun::NapuniListu gives it.
RecordSet upitPredracuna() {
    // Rows are added below as plain positional lists, so the order of these twelve columns is the
    // order in which dodajRed is given its values. A column moved or inserted here shifts the
    // meaning of the rows in both tests that use it.
    return RecordSet::napravi({{s("Zipr_Id"), AdoTip::adInteger, 4},
                               {s("Zlg_Id"), AdoTip::adInteger, 4},
                               {s("Pl_Id"), AdoTip::adInteger, 4},
                               {s("Fl_Id"), AdoTip::adInteger, 4},
                               {s("Npl_Id"), AdoTip::adInteger, 4},
                               {s("Zipr_Br_Dok"), AdoTip::adVarWChar, 15},
                               {s("Pl_Naziv"), AdoTip::adVarWChar, 100},
                               {s("Fl_Naziv"), AdoTip::adVarWChar, 100},
                               {s("Zipr_Datum"), AdoTip::adDate, 8},
                               {s("Zipr_Ima_Porez"), AdoTip::adBoolean, 1},
                               {s("Zir_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zim_Red_Br"), AdoTip::adInteger, 4}});
}

// Midnight of a day in 2026, the same year the fixed clock below gives, so these rows fall inside
// the opening selection unless a case moves a bound.
QDateTime danListe(int m, int d) { return QDateTime(QDate(2026, m, d), QTime(0, 0)); }

// One row is held against copies of the opening selection, each changed in a single respect, so a
// failing case points to one condition of the row test.
TEST(ListaPredracuna, SelekcijaRedova) {
    // The opening selection depends on the current date; with the clock held at 20 June 2026 its
    // bounds are known to be 1 January and 31 December 2026.
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    const SelekcijaRacuna pocetna = PredracunLista::PocetnaSelekcija();
    Sat::postavi({});
    EXPECT_EQ(pocetna.dtOd.date(), QDate(2026, 1, 1));
    EXPECT_EQ(pocetna.dtDo.date(), QDate(2026, 12, 31));
    // 3 takes rows with and without tax: the taxed row below passes with 3 and with 1, and fails
    // with 2.
    EXPECT_EQ(pocetna.bytPorez, 3);

    // One row: buyer 5, location 7, payment method empty, 20 June, with tax.
    RecordSet red = upitPredracuna();
    // -1 is the stored true of Zipr_Ima_Porez. The natural person and the payment method are null,
    // which the payment method case relies on: a row with none must not match a chosen one.
    red.dodajRed({1, 7, 5, QVariant(), QVariant(), s("1"), s("K"), QVariant(), danListe(6, 20), -1,
                  QVariant(), QVariant()});
    red.zavrsiUcitavanje();
    // The date cases fix the bounds: a row of 20 June passes a start of 20 June, so the lower
    // bound is inclusive, and an invalid QDateTime leaves that side open.
    struct Slucaj {
        const char* opis;
        std::function<void(SelekcijaRacuna&)> postavi;
        bool prolazi;
    } slucajevi[] = {
        {"the opening selection", [](SelekcijaRacuna&) {}, true},
        {"the buyer", [](SelekcijaRacuna& x) { x.lngPlId = 5; }, true},
        {"another buyer", [](SelekcijaRacuna& x) { x.lngPlId = 6; }, false},
        {"the location", [](SelekcijaRacuna& x) { x.lngZlgId = 7; }, true},
        {"another location", [](SelekcijaRacuna& x) { x.lngZlgId = 8; }, false},
        {"a payment method, the row's empty", [](SelekcijaRacuna& x) { x.lngNplId = 1; }, false},
        {"from the day", [](SelekcijaRacuna& x) { x.dtOd = danListe(6, 20); }, true},
        {"from the next day", [](SelekcijaRacuna& x) { x.dtOd = danListe(6, 21); }, false},
        {"to the day before", [](SelekcijaRacuna& x) { x.dtDo = danListe(6, 19); }, false},
        {"open dates", [](SelekcijaRacuna& x) { x.dtOd = x.dtDo = QDateTime(); }, true},
        {"with tax", [](SelekcijaRacuna& x) { x.bytPorez = 1; }, true},
        {"without tax", [](SelekcijaRacuna& x) { x.bytPorez = 2; }, false},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // A fresh copy for each case, otherwise the buyer or location set by one case would still
        // filter in the next.
        SelekcijaRacuna sel = pocetna;
        c.postavi(sel);
        // The row test looks at the set's current row. No move comes before it, so it relies on
        // zavrsiUcitavanje leaving the set on its one row.
        EXPECT_EQ(PredracunLista::ZadovoljavaSelekciju(red, sel), c.prolazi);
    }
}

// Two invoices (12, 15) and one retail invoice (3) give four joined rows: each ordinal once, in
// the list's order; a pre-invoice without any shows none; the buyer's two names joined.
TEST(ListaPredracuna, SpojeniRedniBrojevi) {
    RecordSet upit = upitPredracuna();
    const QDateTime d = danListe(3, 1);
    upit.dodajRed({1, 7, 5, QVariant(), 1, s("A"), s("Kupac "), QVariant(), d, -1, 12, 3});
    upit.dodajRed({1, 7, 5, QVariant(), 1, s("A"), s("Kupac "), QVariant(), d, -1, 15, 3});
    // This row repeats 12 and 3, as a join does. The ordinals must come out as "12,15" and "3",
    // not "12,15,12" and "3,3,3".
    upit.dodajRed({1, 7, 5, QVariant(), 1, s("A"), s("Kupac "), QVariant(), d, -1, 12, 3});
    // The two ways of having no ordinal: null for the invoice and 0 for the retail invoice. Both
    // must end as null in the list, so a 0 is not shown as a number. The names carry stray spaces
    // that the joined buyer name has to lose.
    upit.dodajRed({2, 7, QVariant(), 9, 1, s("B"), QVariant(), s(" Ana"), d, 0, QVariant(), 0});
    upit.zavrsiUcitavanje();
    RecordSet rs = PredracunLista::NapuniZaglavlja(upit, SelekcijaRacuna{});
    ASSERT_EQ(rs.RecordCount(), 2);
    rs.MoveFirst();
    EXPECT_EQ(rs.value(s("Zir_Br_Dok")).toString(), s("12,15"));
    EXPECT_EQ(rs.value(s("Zim_Br_Dok")).toString(), s("3"));
    EXPECT_EQ(rs.value(s("Kupac")).toString(), s("Kupac"));
    rs.MoveNext();
    EXPECT_TRUE(rs.value(s("Zir_Br_Dok")).isNull());
    EXPECT_TRUE(rs.value(s("Zim_Br_Dok")).isNull());
    EXPECT_EQ(rs.value(s("Kupac")).toString(), s("Ana"));
    // The missing buyer key stays null and is not turned into 0.
    EXPECT_TRUE(rs.value(s("Pl_ID")).isNull());
}

TEST(ListaPredracuna, NazivStavke) {
    EXPECT_EQ(PredracunLista::NazivStavke(s("Vijak"), s("D-7")), s("Vijak:D-7"));
    EXPECT_EQ(PredracunLista::NazivStavke(s("Vijak"), QString()), s("Vijak"));
    // With this invoice type in the session the second part of the name is left out even when it
    // is given. The session is shared by the whole program, so the value is cleared at the end to
    // keep it from reaching later tests.
    sesija().strTipIR = s("KRESIN");
    EXPECT_EQ(PredracunLista::NazivStavke(s("Vijak"), s("D-7")), s("Vijak"));
    sesija().strTipIR.clear();
}

TEST(ListaPredracuna, CenaIzCeneSaPDVIPomakRabata) {
    // The price is freed of VAT and then of the discount: 108 / 1.20 = 90, and 90 / 0.90 = 100. At
    // a discount of 100 the last divisor would be 0, so there is no price to give and the result
    // is empty.
    struct Slucaj {
        double cenaSaPDV, rabat, stopa;
        std::optional<double> cena;
    } slucajevi[] = {
        {120, 0, 20, 100}, {108, 10, 20, 100}, {99.99, 0, 0, 99.99}, {50, 100, 20, std::nullopt}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.rabat);
        const auto cena = PredracunLista::CenaIzCeneSaPDV(c.cenaSaPDV, c.rabat, c.stopa);
        // Presence is compared first and stops the test on a difference, so the expected price is
        // dereferenced below only when it exists.
        ASSERT_EQ(cena.has_value(), c.cena.has_value());
        if (cena) {
            EXPECT_NEAR(*cena, *c.cena, 1e-9);
        }
    }
    // A shift may take a discount below zero: 3 - 5 = -2 is accepted.
    EXPECT_EQ(PredracunLista::PomereniRabati({10, 3}, -5), (std::vector<double>{5, -2}));
    // The bound itself is allowed: 10 + 90 = 100.
    EXPECT_EQ(PredracunLista::PomereniRabati({10, 3}, 90), (std::vector<double>{100, 93}));
    // One discount over the bound (10 + 90.5 = 100.5) refuses the whole shift, although the other
    // would be 93.5.
    EXPECT_FALSE(PredracunLista::PomereniRabati({10, 3}, 90.5).has_value());
}

class ListaPredracunaDb : public test::BazaTest {};

// The proposed price by location: a wholesale location's selling price as it is, a retail
// one's without its VAT, the chooser's price without a position or without selling prices.
TEST_F(ListaPredracunaDb, PredlozenaCena) {
    const auto id = [&](const char* sql) {
        return Sql::skalar(db(), QString::fromUtf8(sql)).toInt();
    };
    const int roba =
        id("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 13, 'A', 'A') "
           "RETURNING Rob_Id");
    // This article gets no Stv_Lag row in any location, which makes it the case without a
    // position.
    const int bezPozicije =
        id("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 13, 'B', 'B') "
           "RETURNING Rob_Id");
    // The retail case takes the VAT out of the stored price: 120 / 1.20 = 100. The chooser's 99.99
    // comes back unchanged, with no VAT taken off, even at a retail location.
    struct Slucaj {
        const char* opis;
        bool prodCen, veleprodaja, pozicija;
        double cena;
    } slucajevi[] = {{"wholesale", true, true, true, 120},
                     {"retail at 20 %", true, false, true, 100},
                     {"no position", true, false, false, 99.99},
                     {"no selling prices", false, true, true, 99.99}};
    int rbr = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Each case has a location of its own under a new ordinal, so the flags and the position
        // of one case cannot affect another.
        const int lager =
            Sql::skalar(
                db(),
                s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                  "Zlg_Veleprodaja) VALUES (1, :r, 'L', :p, :v) RETURNING Zlg_Id"),
                {{s("r"), ++rbr}, {s("p"), c.prodCen ? -1 : 0}, {s("v"), c.veleprodaja ? -1 : 0}})
                .toInt();
        // The position is added in each case, also in "no position": there the location does hold
        // stock, but of the other article, so the lookup must go by article as well as by
        // location.
        Sql::skalar(db(),
                    s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Prod_Cen) VALUES (:l, :r, 120) "
                      "RETURNING Slg_Id"),
                    {{s("l"), lager}, {s("r"), roba}});
        EXPECT_NEAR(
            PredracunLista::PredlozenaCena(lager, c.pozicija ? roba : bezPozicije, 99.99, 20),
            c.cena, 1e-9);
    }
}

}  // namespace

namespace {

// Query rows of the register with views: id, value, rate, currency, linked invoice number.
RecordSet upitDevize(
    std::initializer_list<std::tuple<int, double, QVariant, const char*, const char*>> r) {
    RecordSet rs = RecordSet::napravi({{s("Zipr_Id"), AdoTip::adInteger, 4},
                                       {s("Zlg_Id"), AdoTip::adInteger, 4},
                                       {s("Pl_Naziv"), AdoTip::adVarWChar, 100},
                                       {s("Fl_Naziv"), AdoTip::adVarWChar, 100},
                                       {s("Zipr_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Zipr_Kurs"), AdoTip::adDouble, 8},
                                       {s("Val_Oznaka"), AdoTip::adVarWChar, 15},
                                       {s("Zir_Br_Dok"), AdoTip::adVarWChar, 15},
                                       {s("Zim_Br_Dok"), AdoTip::adVarWChar, 15}});
    // An empty invoice number becomes null, as an outer join without a match would give it. The
    // location is null as well, and the buyer's name is padded to show that it is trimmed.
    for (const auto& [id, vrednost, kurs, valuta, racun] : r)
        rs.dodajRed({id, QVariant(), s(" Kupac "), QVariant(), vrednost, kurs, s(valuta),
                     *racun ? QVariant(s(racun)) : QVariant(), QVariant()});
    rs.zavrsiUcitavanje();
    return rs;
}

// 11,750.00 at 117.5 shows 100.00 in the currency view; a rate of 0, -1 or none leaves dinars;
// every linked invoice is a row of its own.
TEST(ListaPredracuna, PrikazUValuti) {
    RecordSet upit = upitDevize({{1, 11750, 117.5, "EUR", "R-1"},
                                 {1, 11750, 117.5, "EUR", "R-2"},
                                 {2, 999.99, 0.0, "USD", ""},
                                 {3, 1000.01, -1.0, "EUR", ""},
                                 {4, 50.5, QVariant(), "", ""}});
    SelekcijaRacuna sve;
    // Takes rows with and without tax; the rows of upitDevize carry no tax column.
    sve.bytPorez = 3;
    struct Slucaj {
        bool devize;
        double vrednosti[5];
    } slucajevi[] = {{false, {11750, 11750, 999.99, 1000.01, 50.5}},
                     {true, {100, 100, 999.99, 1000.01, 50.5}}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.devize);
        // The same query set serves both rounds, so the second round needs all five rows from it
        // again, with their dinar values unchanged by the first.
        RecordSet rs = PredracunLista::NapuniZaglavljaDevize(upit, sve, c.devize);
        ASSERT_EQ(rs.RecordCount(), 5);
        int i = 0;
        // The row count asserted above keeps i within the five expected values.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++i)
            EXPECT_NEAR(rs.value(s("Zipr_Vrednost")).toDouble(), c.vrednosti[i], 1e-9) << i;
        rs.MoveFirst();
        EXPECT_EQ(rs.value(s("Zir_Br_Dok")).toString(), s("R-1"));
        EXPECT_EQ(rs.value(s("Zlg_ID")).toInt(), 0);
        EXPECT_EQ(rs.value(s("Kupac")).toString(), s("Kupac"));
        rs.MoveNext();
        EXPECT_EQ(rs.value(s("Zir_Br_Dok")).toString(), s("R-2"));
    }
    // A rate that is null, zero or negative becomes 1, so dividing by the result leaves the amount
    // in dinars and cannot divide by zero.
    for (const auto& [kurs, k] : {std::pair{QVariant(117.5), 117.5},
                                  {QVariant(0.0), 1.0},
                                  {QVariant(-1.0), 1.0},
                                  {QVariant(), 1.0}})
        EXPECT_EQ(PredracunLista::KursPrikaza(kurs), k);
}

// One total per currency, each pre-invoice once however many rows it has.
TEST(ListaPredracuna, SumePoValutama) {
    // Pre-invoice 1 comes twice because of its two invoices. EUR must be 11,750.25 / 117.5 + 117.5
    // / 117.5, about 101.002; counting both rows would give about 201.004.
    RecordSet upit = upitDevize({{1, 11750.25, 117.5, "EUR", "R-1"},
                                 {1, 11750.25, 117.5, "EUR", "R-2"},
                                 {2, 999.99, 100.0, "USD", ""},
                                 {3, 117.5, 117.5, "EUR", ""}});
    SelekcijaRacuna sve;
    sve.bytPorez = 3;
    RecordSet rs = PredracunLista::NapuniZaglavljaDevize(upit, sve, true);
    // The totals are made from the view's rows, whose values are already divided by the rate, so
    // they must not be divided again.
    const auto sume = PredracunLista::SumePoValutama(rs);
    ASSERT_EQ(sume.size(), 2u);
    EXPECT_EQ(sume[0].first, s("EUR"));
    EXPECT_NEAR(sume[0].second, 11750.25 / 117.5 + 1, 1e-9);
    EXPECT_EQ(sume[1].first, s("USD"));
    // 999.99 / 100 is kept as 9.9999: the total is not rounded to cents.
    EXPECT_NEAR(sume[1].second, 9.9999, 1e-9);
}

// Price, tax and value divided by the view's rate (2,350.00 at 117.5 is 20.000); the deepest
// description's line breaks.
TEST(ListaPredracuna, StavkeUValuti) {
    RecordSet l = RecordSet::napravi({{s("Sipr_Id"), AdoTip::adInteger, 4},
                                      {s("Sipr_Red_Br"), AdoTip::adInteger, 4},
                                      {s("Sipr_Opis"), AdoTip::adVarWChar, 300},
                                      {s("Sipr_Kolicina"), AdoTip::adDouble, 8},
                                      {s("Sipr_Cena"), AdoTip::adDouble, 8},
                                      {s("Sipr_Rabat"), AdoTip::adDouble, 8},
                                      {s("Por_Stopa"), AdoTip::adDouble, 8},
                                      {s("Sipr_Porez"), AdoTip::adDouble, 8},
                                      {s("Sipr_Vrednost"), AdoTip::adDouble, 8}});
    // Three line breaks here and none in the second item, so the deepest description gives 3. At
    // 117.5 the price, tax and value become 20, 4 and 24.
    l.dodajRed({1, 1, s("a\r\nb\r\nc\r\nd"), 3.333, 2350.0, 12.5, 20.0, 470.0, 2820.0});
    l.dodajRed({2, 2, s("x"), 1.0, 99.99, 0.0, 20.0, 20.0, 119.99});
    l.zavrsiUcitavanje();
    for (double k : {1.0, 117.5}) {
        SCOPED_TRACE(k);
        // Starts at a value no count can have, so a call that leaves it unwritten fails the check
        // below.
        int prelomi = -1;
        RecordSet rs = PredracunLista::NapuniStavkeDevize(l, k, &prelomi);
        EXPECT_EQ(prelomi, 3);
        rs.MoveFirst();
        EXPECT_NEAR(rs.value(s("Sipr_Cena")).toDouble(), 2350 / k, 1e-9);
        EXPECT_NEAR(rs.value(s("Sipr_Porez")).toDouble(), 470 / k, 1e-9);
        EXPECT_NEAR(rs.value(s("Sipr_Vrednost")).toDouble(), 2820 / k, 1e-9);
        // Quantity and discount are not money and must not be divided by the rate; the exact
        // comparison shows that they pass through untouched.
        EXPECT_EQ(rs.value(s("Sipr_Kolicina")).toDouble(), 3.333);
        EXPECT_EQ(rs.value(s("Sipr_Rabat")).toDouble(), 12.5) << "held as stored";
    }
}

}  // namespace
