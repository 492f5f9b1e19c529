// The book of incoming advances without its window: the view by the selection and the chosen
// rate, the rewritten row's rate text, the deduction mark, the VAT control check, the list
// print's fields and the statutory book's columns.
#include "purchasing/avansi/KnjigaUlaznihAvansa.h"
#include "purchasing/avansi/KnjizenjeUlaznihAvansa.h"
#include "tests/purchasing/avansi/UlazniAvansiDb.h"

#include <gtest/gtest.h>
#include <cmath>
#include <set>

using namespace zorel;
namespace kua = zorel::knjigaUlaznihAvansa;

namespace {

// Both are Por_Id keys, not percentages: the rows stored with key 2 read as "8" in the rate text
// and those with key 4 as "20".
constexpr int kPor8 = 2, kPor20 = 4;

// One cost row of an advance. A row has either a cost type in tur or a goods type in tr, with 0
// for the other. iznos includes porez, so 333.27 with 55.55 of VAT has a base of 277.72.
struct Trosak {
    int tur, tr, por;
    double iznos, porez;
};

// Writes advances straight to the tables, so a test can store header totals and cost rows that
// disagree and see how the book treats them.
class KnjigaUlaznihAvansaDb : public test::UlazniAvansiDb {
  protected:
    // The base runs first because the inserts below need its open database. The two cost types
    // differ in the deduction flag, which decides the deductible columns and the mark.
    void SetUp() override {
        UlazniAvansiDb::SetUp();
        odbitni = tip("Usluge", "U", true);
        neodbitni = tip("Reprezentacija", "R", false);
        roba =
            id("INSERT INTO Tipovi_Roba (Tr_NAZIV, Tr_Oznaka) VALUES ('Roba', 'G') "
               "RETURNING Tr_Id");
    }
    // The deduction flag is stored as -1 for true and 0 for false, the same way as Zua_PDV below.
    int tip(const char* naziv, const char* oznaka, bool odbija) {
        return id(
            "INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka, Tur_Odbija_PDV) "
            "VALUES (:n, :o, :d) RETURNING Tur_Id",
            {{s("n"), s(naziv)}, {s("o"), s(oznaka)}, {s("d"), odbija ? -1 : 0}});
    }
    // Stores the header, then its cost rows, and returns the Zua_Id. An advance with a single rate
    // has por and tur on the header and no cost rows; one split by costs passes 0 for both and
    // lets the rows carry them. vrednost includes the VAT.
    int avans(int redBr, double vrednost, double porez, int por, int tur, bool pdv = true,
              const std::vector<Trosak>& troskovi = {}, const char* datum = "2027-01-10") {
        const int a =
            id("INSERT INTO Zua_Rac (Kom_Id, Pl_Id, Por_Id, Tur_Id, Zua_Red_Br, Zua_Br_Dok, "
               "Zua_Datum, Zua_Vrednost, Zua_Porez, Zua_PDV) VALUES (1, :p, :por, :t, :r, 'A', :d, "
               ":v, :z, :pdv) RETURNING Zua_Id",
               {{s("p"), domaci},
                {s("por"), stopa(por)},
                {s("t"), stopa(tur)},
                {s("r"), redBr},
                {s("d"), s(datum)},
                {s("v"), vrednost},
                {s("z"), porez},
                {s("pdv"), pdv ? -1 : 0}});
        // The rows need the header's new id, so they come second. Nothing here adds them up into
        // the header; the caller gives totals that match when the test needs them to.
        for (const Trosak& t : troskovi)
            Sql::izvrsi(db(),
                        s("INSERT INTO UR_Avansni_Troskovi (Zua_Id, Tur_Id, Tr_Id, Por_Id, "
                          "Uat_Iznos, Uat_Porez) VALUES (:a, :t, :tr, :p, :i, :z)"),
                        {{s("a"), a},
                         {s("t"), stopa(t.tur)},
                         {s("tr"), stopa(t.tr)},
                         {s("p"), stopa(t.por)},
                         {s("i"), t.iznos},
                         {s("z"), t.porez}});
        return a;
    }
    // Searches from the first row and leaves the cursor on the match or past the end, so it must
    // not be called inside a loop walking the same record set.
    static QVariant polje(RecordSet& rs, int zuaId, const char* ime) {
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if (rs.value(s("Zua_ID")).toInt() == zuaId) return rs.value(s(ime));
        // A text instead of an empty value, so that a missing advance differs from an empty field.
        // As a number it reads as 0, so the text columns are what reveal a missing row.
        return s("<nema>");
    }
    // Set for each test by SetUp. In the helpers 0 means no type.
    int odbitni = 0, neodbitni = 0, roba = 0;
};

// 3.333 @ 99.99 at 20 %.
constexpr double kIznos = 333.27, kPorez = 55.55;

TEST_F(KnjigaUlaznihAvansaDb, PregledPoSelekcijiIStopi) {
    SelekcijaKnjigeUR sel;
    EXPECT_EQ(kua::NapuniPregled(sel).RecordCount(), 0);

    // Ordinal 3 is inserted first, so the order of insertion differs from the view's order, which
    // follows the ordinal.
    const int bez = avans(3, 1000.01, 166.67, kPor20, odbitni);
    Sql::izvrsi(db(), s("INSERT INTO Uplate (Zua_Id, Upl_Duguje) VALUES (:a, 100.5)"),
                {{s("a"), bez}});
    // The header equals its rows: 333.27 + 600 + 216 = 1149.27 and 55.55 + 100 + 16 = 171.55. Two
    // rates and both kinds of cost type make it the mixed case.
    const int tri = avans(1, 1149.27, 171.55, 0, 0, true,
                          {{odbitni, 0, kPor20, kIznos, kPorez},
                           {odbitni, 0, kPor20, 600, 100},
                           {neodbitni, 0, kPor8, 216, 16}});
    const int robni = avans(2, 120.5, 20.08, 0, 0, true, {{0, roba, kPor20, 120.5, 20.08}});
    const int nula = avans(4, 0, 0, kPor20, odbitni);
    // Dated one day before the selection starts and the one advance here without VAT, so the "bez"
    // case below finds nothing.
    const int van = avans(5, 50, 0, 0, odbitni, false, {}, "2026-12-31");

    // With a rate chosen, value and VAT shrink to the rows at that rate: at 20 % the mixed advance
    // shows 333.27 + 600 = 933.27, and at 8 % 216 with nothing deductible. Its mark stays "x" in
    // both, since the mark looks at all its costs. The advance of value 0 appears only when no
    // rate is chosen.
    struct Slucaj {
        const char* opis;
        int porId;
        QString pdv;
        std::vector<int> redosled;  // in the view's order
        // advance -> value, VAT, rate text, deductible base, its VAT, without VAT, mark
        std::map<int, std::tuple<double, double, QVariant, double, double, double, QString>> redovi;
    } slucajevi[] = {
        {"no rate",
         0,
         {},
         {tri, robni, bez, nula},
         {{bez, {1000.01, 166.67, s("20"), 1000.01, 166.67, 0, s("*")}},
          {tri, {1149.27, 171.55, s("20,20,8"), 933.27, 155.55, 0, s("x")}},
          {robni, {120.5, 20.08, s("20"), 120.5, 20.08, 0, s("*")}},
          {nula, {0, 0, s("20"), 0, 0, 0, s("*")}}}},
        {"at 20 %",
         kPor20,
         {},
         {tri, robni, bez},
         {{tri, {933.27, 155.55, s("20,20"), 933.27, 155.55, 0, s("x")}},
          {bez, {1000.01, 166.67, s("20"), 1000.01, 166.67, 0, s("*")}}}},
        {"at 8 %", kPor8, {}, {tri}, {{tri, {216, 16, s("8"), 0, 0, 0, s("x")}}}},
        {"without VAT", 0, s("bez"), {}, {}},
    };
    sel.dtOd = test::danPredracuna(2027, 1, 1);
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Both fields are set on every pass because sel is shared, and a value left from the
        // previous case would narrow the next view.
        sel.lngPorId = c.porId;
        sel.strPDV = c.pdv;
        RecordSet rs = kua::NapuniPregled(sel);
        std::vector<int> ids;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) ids.push_back(rs.value(s("Zua_ID")).toInt());
        EXPECT_EQ(ids, c.redosled);
        for (const auto& [a, o] : c.redovi) {
            const auto& [v, p, st, oo, op, bp, m] = o;
            EXPECT_NEAR(polje(rs, a, "Zua_Vrednost").toDouble(), v, 1e-9);
            EXPECT_NEAR(polje(rs, a, "Zua_Porez").toDouble(), p, 1e-9);
            EXPECT_EQ(polje(rs, a, "Por_Stopa"), st);
            EXPECT_NEAR(polje(rs, a, "Odbitna_Osnovica").toDouble(), oo, 1e-9);
            EXPECT_NEAR(polje(rs, a, "Odbitni_Porez").toDouble(), op, 1e-9);
            EXPECT_NEAR(polje(rs, a, "Bez_Poreza").toDouble(), bp, 1e-9);
            EXPECT_EQ(polje(rs, a, "Tur_Odbija_PDV").toString(), m);
        }
    }
    // The last case left "bez" in the selection; without the reset the view would be empty.
    sel.lngPorId = 0;
    sel.strPDV.clear();
    RecordSet rs = kua::NapuniPregled(sel);
    // The value less what was paid: 1000.01 - 100.5 = 899.51.
    EXPECT_NEAR(polje(rs, bez, "Razlika").toDouble(), 899.51, 1e-9);
    // One code per cost row with repeats kept, in the order of the rows; a goods row gives the
    // code of its goods type.
    EXPECT_EQ(polje(rs, tri, "Tur_Oznaka").toString(), s("U,U,R"));
    EXPECT_EQ(polje(rs, robni, "Tur_Oznaka").toString(), s("G"));
    EXPECT_EQ(polje(rs, tri, "Pl_Naziv").toString(), s("Domaci\nPIB:\nBeograd"));
    EXPECT_EQ(polje(rs, van, "Zua_ID").toString(), s("<nema>"));

    // The rewritten row names the rate groups; the reload named every row.
    RecordSet red = kua::Red(tri);
    // Red names each rate once, with a space before each when there are several, while the full
    // view gives "20,20,8" for the same advance. A single rate has no space.
    ASSERT_EQ(red.RecordCount(), 1);
    EXPECT_EQ(red.value(s("Por_Stopa")).toString(), s(" 20, 8"));
    EXPECT_NEAR(red.value(s("Zua_Vrednost")).toDouble(), 1149.27, 1e-9);
    EXPECT_EQ(kua::Red(robni).value(s("Por_Stopa")).toString(), s("20"));
    // An unknown id gives a record set that is not open, rather than an open one without rows, so
    // a caller must check IsOpen before reading.
    EXPECT_FALSE(kua::Red(999).IsOpen());
}

// Needs no database, as the mark follows from the cost list alone. No costs, goods alone or
// deducting types alone give "*"; a deducting type beside a non-deducting one gives "x". Goods do
// not count as deducting next to a non-deducting type, so that pair gives an empty mark.
TEST(KnjigaUlaznihAvansa, OznakaOdbijanja) {
    const kua::Trosak odb{.turId = 1, .odbija = true}, neodb{.turId = 2}, robni{.trId = 3},
        odb2{.turId = 4, .odbija = true};
    const struct {
        QVector<kua::Trosak> t;
        const char* oznaka;
    } slucajevi[] = {{{}, "*"},         {{odb, odb}, "*"},    {{robni}, "*"},
                     {{neodb}, ""},     {{neodb, robni}, ""}, {{odb, neodb}, "x"},
                     {{odb, odb2}, "*"}};
    for (const auto& c : slucajevi) EXPECT_EQ(kua::OznakaOdbijanja(c.t), s(c.oznaka));
}

// The difference is the stored VAT less the VAT contained in the value. 1200 at 20 % contains 1200
// * 20 / 120 = 200, so 199.99 is reported as -0.01 and 200 is not reported. The third is checked
// by its rows: 333.27 at 8 % contains 24.69 and matches, 216 at 20 % contains 36, and the stored
// 36.5 leaves 0.5.
TEST_F(KnjigaUlaznihAvansaDb, KontrolaUnosa) {
    avans(1, 1200, 199.99, kPor20, odbitni);
    avans(2, 1200, 200, kPor20, odbitni);
    avans(3, 0, 0, 0, 0, true,
          {{odbitni, 0, kPor8, kIznos, 24.69}, {odbitni, 0, kPor20, 216, 36.5}});
    kua::Troskovi t;
    // The view fills t with the cost rows, which the check then needs for advances split by costs.
    RecordSet rs = kua::KontrolaUnosa(kua::NapuniPregled({}, &t), t);
    std::vector<std::pair<QString, double>> r;
    // There is no MoveFirst: the result is expected to stand on its first row already.
    for (; !rs.Eof(); rs.MoveNext())
        r.emplace_back(rs.value(s("Naziv")).toString(), rs.value(s("Vrednost")).toDouble());
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].first, s("1"));
    EXPECT_NEAR(r[0].second, -0.01, 1e-9);
    EXPECT_EQ(r[1].first, s("3"));
    EXPECT_NEAR(r[1].second, 0.5, 1e-9);
}

TEST_F(KnjigaUlaznihAvansaDb, KnjigaPrimljenihAvansa) {
    // A further rate of 5 % for the fourth advance: 333.27 * 5 / 105 = 15.87. It is the one whose
    // amount and VAT are expected in P17 and P18.
    Sql::izvrsi(db(), s("INSERT INTO Porezi (Por_Id, Por_Sifra, Por_Stopa, Por_Opis) VALUES (9, "
                        "'09', 5, 'Pet')"));
    avans(1, 1000, 166.67, kPor20, odbitni);
    avans(2, 1000, 0, 0, odbitni, false);
    // Splits the VAT by deduction: P12 holds all 140, P13 the deductible 100 and P14 the other 40.
    // P11a takes the base of the deducting row alone, 600 - 100 = 500.
    avans(3, 840, 140, 0, 0, true,
          {{odbitni, 0, kPor20, 600, 100}, {neodbitni, 0, kPor20, 240, 40}});
    avans(4, kIznos, 15.87, 0, 0, true, {{odbitni, 0, 9, kIznos, 15.87}});
    kua::Troskovi t;
    RecordSet rs = kua::ZaKPR(kua::NapuniPregled({}, &t), t);
    // Stands for a field that must be null; a 0 in its place fails the test.
    const QVariant N;
    const char* const polja[] = {"P8", "P9", "P10", "P11a", "P12", "P13", "P14", "P17", "P18"};
    const std::vector<QVariant> ocekivano[] = {
        {1000.0, N, N, 833.33, 166.67, 166.67, 0.0, N, N},
        {1000.0, N, 1000.0, 0.0, 0.0, 0.0, 0.0, N, N},
        {840.0, 0.0, N, 500.0, 140.0, 100.0, 40.0, N, N},
        {kIznos, 0.0, N, kIznos - 15.87, 15.87, 15.87, 0.0, kIznos, 15.87}};
    ASSERT_EQ(rs.RecordCount(), 4);
    rs.MoveFirst();
    for (const auto& o : ocekivano) {
        SCOPED_TRACE(rs.value(s("P1")).toInt());
        for (size_t i = 0; i < o.size(); ++i) {
            const QVariant v = rs.value(s(polja[i]));
            if (o[i].isNull())
                EXPECT_TRUE(v.isNull()) << polja[i];
            else
                EXPECT_NEAR(v.toDouble(), o[i].toDouble(), 1e-9) << polja[i];
        }
        EXPECT_TRUE(rs.value(s("P3")).isNull());
        EXPECT_EQ(rs.value(s("P2")), rs.value(s("P5")));
        rs.MoveNext();
    }

    SelekcijaKnjigeUR sel;
    // Without either day the period text is empty, not a label with blanks.
    EXPECT_EQ(kua::Razdoblje(sel), QString());
    sel.dtOd = test::danPredracuna(2027, 1, 1);
    sel.dtDo = test::danPredracuna(2027, 12, 31);
    EXPECT_EQ(kua::Razdoblje(sel), s("Datum dokumenta -  od: 01.01.2027   do: 31.12.2027"));

    RecordSet l = kua::ZaListu(kua::NapuniPregled({}));
    ASSERT_EQ(l.RecordCount(), 4);
    l.MoveFirst();
    EXPECT_EQ(l.value(s("ZUR_RED_BR")).toInt(), 1);
    EXPECT_NEAR(l.value(s("ZUR_POREZ")).toDouble(), 166.67, 1e-9);
    EXPECT_EQ(l.value(s("POR_STOPA")).toString(), s("20"));
    // The deductible base here still includes the VAT, unlike P11a of the statutory book, which
    // shows 833.33 for the same advance.
    EXPECT_NEAR(l.value(s("Odbitna_Osnovica")).toDouble(), 1000, 1e-9);
    EXPECT_TRUE(l.value(s("ZUR_VALUTA")).isNull());
}

// The values name only the seeded elements; every row is in cents and the supplier's total is
// the sum of the others, the cents the rounding leaves going to the largest base.
TEST_F(KnjigaUlaznihAvansaDb, KnjizneVrednostiAUR) {
    // Read from the database so that an element the posting names but the AUR document lacks is
    // caught. Names are trimmed before the comparison.
    std::set<QString> elementi;
    for (RecordSet e = Sql::upit(db(), s("SELECT k.Ke_Naziv FROM Knjizni_Elementi k JOIN Dokument "
                                         "d ON d.Dok_Id = k.Dok_Id WHERE d.Dok_Oznaka = 'AUR'"));
         !e.Eof(); e.MoveNext())
        elementi.insert(e.value(0).toString().trimmed());
    ASSERT_EQ(elementi, (std::set<QString>{s("UKUPNO"), s("OSNOVICA"), s("PDV")}));

    using Red = std::tuple<QString, double, int, int, int>;  // element, amount, Tur, Tr, Por
    // The advances are inserted while this table is built. The order of rows is part of the
    // expectation: the total, the bases by cost row, then one VAT row per rate with the lower
    // Por_Id first. VAT of rows at one rate is merged, as in 55.55 + 111.12 = 166.67.
    const struct {
        const char* opis;
        int zua;
        std::vector<Red> redovi;
    } slucajevi[] = {
        {"header",
         avans(1, 1000.01, 166.67, kPor20, odbitni),
         {{s("UKUPNO"), 1000.01, 0, 0, 0},
          {s("OSNOVICA"), 833.34, odbitni, 0, kPor20},
          {s("PDV"), 166.67, 0, 0, kPor20}}},
        // 3.333 @ 99.99 and a row that leaves the header's cent: 277.72 + 555.61 + 166.67 leave
        // it for the larger base.
        {"two cost rows",
         avans(2, 1000.01, 166.67, 0, 0, true,
               {{odbitni, 0, kPor20, kIznos, kPorez}, {0, roba, kPor20, 666.73, 111.12}}),
         {{s("UKUPNO"), 1000.01, 0, 0, 0},
          {s("OSNOVICA"), 277.72, odbitni, 0, kPor20},
          {s("OSNOVICA"), 555.62, 0, roba, kPor20},
          {s("PDV"), 166.67, 0, 0, kPor20}}},
        {"rows at two rates",
         avans(3, 1149.27, 171.55, 0, 0, true,
               {{odbitni, 0, kPor20, 933.27, 155.55}, {neodbitni, 0, kPor8, 216, 16}}),
         {{s("UKUPNO"), 1149.27, 0, 0, 0},
          {s("OSNOVICA"), 777.72, odbitni, 0, kPor20},
          {s("OSNOVICA"), 200, neodbitni, 0, kPor8},
          {s("PDV"), 16, 0, 0, kPor8},
          {s("PDV"), 155.55, 0, 0, kPor20}}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const auto v = kua::KnjizneVrednostiAvansa(db(), c.zua);
        // Stops here on a different count, because the loop indexes both lists together.
        ASSERT_EQ(v.size(), c.redovi.size());
        double duguje = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            const auto& [e, iznos, tur, tr, por] = c.redovi[i];
            EXPECT_TRUE(elementi.count(v[i].element));
            EXPECT_EQ(v[i].element, e);
            EXPECT_NEAR(v[i].vrednost, iznos, 1e-9) << i;
            EXPECT_EQ(v[i].turId, tur);
            EXPECT_EQ(v[i].trId, tr);
            EXPECT_EQ(v[i].porId, por);
            // Compared without tolerance: the amount must already be rounded to the cent, which
            // the check within 1e-9 above would not prove.
            EXPECT_EQ(std::round(v[i].vrednost * 100) / 100, v[i].vrednost);
            // Row 0 is the supplier's total, so it is left out of the sum that must equal it.
            if (i > 0) duguje += v[i].vrednost;
        }
        EXPECT_NEAR(duguje, v[0].vrednost, 1e-9);
        EXPECT_EQ(v[0].plId, domaci);
    }
    // An advance that does not exist gives no rows at all, not a total of 0.
    EXPECT_TRUE(kua::KnjizneVrednostiAvansa(db(), 999).empty());
}

}  // namespace
