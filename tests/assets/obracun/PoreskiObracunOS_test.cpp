// The tax depreciation: the pooled lines of groups II to V and the per-asset lines of group I in
// one run, the write-off threshold, the run whole or nothing, and forming again.
#include "assets/obracun/F_ZOOS_Det.h"
#include "assets/obracun/F_ZOOS_Poreski_Lista.h"
#include "assets/obracun/clsSOOS_DAL.h"
#include "assets/obracun/clsZOOS_BUS.h"
#include "assets/obracun/rptOSObracun.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/TekstoviStrana.h"
#include "tests/support/TestRukovalac.h"
#include "ui/RecordSetModel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <cmath>
#include <map>
#include <optional>

using namespace zorel;

namespace {

// The argument must be one literal or several adjacent ones, because QStringLiteral builds the
// string at compile time. Text held in a variable needs another conversion, as the unit code below
// does with QLatin1String. The macro is undefined again at the end of the file.
#define S QStringLiteral

QDateTime danP(int g, int m, int d) { return QDate(g, m, d).startOfDay(); }

// Fixture that seeds the tax calculation straight through SQL and reads its lines back as plain
// structures. The helpers return the ids of the rows they insert, so a test builds groups, then
// assets in them, then activities and earlier lines, adds a header, runs clsZOOS_BUS over it and
// compares what linije returns. The rows depend on each other in that order, since each insert
// needs the id from the one before it.
class PoreskiObracunDb : public test::BazaTest {
  public:
    void SetUp() override {
        // The base set-up comes first because the inserts below already use db().
        BazaTest::SetUp();
        // The clock stands on 30 December 2026, one day before the end of the 2026 run, so results
        // that depend on today's state do not change with the day the tests are run.
        Sat::postavi([] { return QDateTime(QDate(2026, 12, 30), QTime(10, 0)); });
        sesija().strVrstaDelatnosti.clear();
        // One accounting group serves every asset that sredstvo inserts. Its 10 % is not the tax
        // rate: the tax lines take theirs from the groups made by grupa, such as 15 or 12.5.
        amgr =
            broj(S("INSERT INTO Amortizacione_Grupe (Va_Id, Amgr_Sifra, Amgr_Naziv, "
                   "Amgr_Stopa_Amortizacije) VALUES (1, 'G1', 'Oprema', 10) "
                   "RETURNING Amgr_Id"));
        // Flags are stored as -1 for true and 0 for false. A disposal therefore lowers the
        // quantity and leaves the purchase value alone, and an investment does the reverse.
        otudjenje = tip(-1, 0);
        ulaganje = tip(0, -1);
    }
    void TearDown() override {
        // The fixed clock is global, so an empty function takes it off again before the next test.
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // Most callers pass an INSERT with RETURNING, so running the statement and fetching the new id
    // are one step.
    int broj(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    // A tax type lowering the quantity, or raising the purchase value.
    int tip(int smanjuje, int nabavna) {
        return broj(S("INSERT INTO Tipovi_Aktivnosti_OS (Taos_Naziv, Taos_Smanjuje_Kolicinu, "
                      "Taos_Povecava_Kolicinu, Taos_Nabavna_Vrednost, Taos_Otpisana_Vrednost, "
                      "Taos_Trenutna_Vrednost, Taos_Amortizacija, Taos_Poreski) "
                      "VALUES ('Poreski', :s, 0, :n, 0, 0, 0, -1) RETURNING Taos_Id"),
                    {{S("s"), smanjuje}, {S("n"), nabavna}});
    }
    // In the calls here vaId is 1 for group I, which gets a line per asset, and 2 for the pooled
    // groups. The group's number comes back as the ordinal of its pooled line and in its name:
    // number 2 gives ordinal 2 and "Grupa 2".
    int grupa(int vaId, int redBr, double stopa) {
        return broj(S("INSERT INTO Amortizacione_Poreske_Grupe (Va_Id, Ampgr_Red_Br, "
                      "Ampgr_Naziv, Ampgr_Stopa) VALUES (:va, :rb, :n, :s) RETURNING Ampgr_Id"),
                    {{S("va"), vaId},
                     {S("rb"), redBr},
                     {S("n"), S("Grupa %1").arg(redBr)},
                     {S("s"), stopa}});
    }
    int sredstvo(int ampgr, double nabavna, double otpisana, const QDateTime& nabavka) {
        // The counter is static, so it keeps rising over the tests of one process and the names
        // and inventory numbers stay distinct. A test must not assume which number its asset got;
        // the register test reads the name back for that reason.
        static int rb = 0;
        ++rb;
        // The present value is derived from the other two so that the row agrees with itself:
        // 10000 bought and 2000 written off store 8000. Quantity is 1 and no unit is set; a test
        // that needs more updates the row afterwards.
        return broj(
            S("INSERT INTO Osnovna_Sredstva (Kom_Id, Amgr_Id, Ampgr_Id, Stos_Id, Os_Red_Br, "
              "Os_Inventarni_Broj, Os_Naziv, Os_Kolicina, Os_Datum_Nabavke, Os_Nabavna_Vrednost, "
              "Os_Otpisana_Vrednost, Os_Trenutna_Vrednost) VALUES (1, :g, :pg, 1, :rb, :inv, "
              ":naz, 1, :d, :n, :o, :t) RETURNING Os_Id"),
            {{S("g"), amgr},
             {S("pg"), ampgr},
             {S("rb"), rb},
             {S("inv"), QString::number(5000 + rb)},
             {S("naz"), S("OS %1").arg(rb)},
             {S("d"), nabavka},
             {S("n"), nabavna},
             {S("o"), otpisana},
             {S("t"), nabavna - otpisana}});
    }
    // The activity is left unposted and its quantity is 0, so only its value can count. The
    // expected lines show that the tax calculation takes unposted activities in: 1000 with 500
    // invested gives a base of 1500.
    void aktivnost(int os, int taos, const QDateTime& d, double vrednost) {
        Sql::izvrsi(db(),
                    S("INSERT INTO Aktivnosti_OS (Taos_Id, Os_Id, Aos_Datum, Aos_Kolicina, "
                      "Aos_Vrednost, Aos_Proknjizeno) VALUES (:t, :o, :d, 0, :v, 0)"),
                    {{S("t"), taos}, {S("o"), os}, {S("d"), d}, {S("v"), vrednost}});
    }
    // An earlier tax line (asset 0: the group's) up to `doD`.
    void ranija(int os, int ampgr, const QDateTime& doD, double otpisana, double amortizacija,
                double sadasnja) {
        // Each call creates its own header, posted and marked as tax only, all with ordinal 90.
        // The calculation then finds a finished earlier period to carry on from.
        const int z = broj(S("INSERT INTO Zaglavlja_Obracuna_OS (Kom_Id, Vro_Id, Zoos_Rbr, "
                             "Zoos_Mesec, Zoos_Datum, Zoos_Knjigovodstveni, Zoos_Poreski, "
                             "Zoos_Proknjizeno) VALUES (1, 2, 90, :d, :d, 0, -1, -1) "
                             "RETURNING Zoos_Id"),
                           {{S("d"), doD}});
        // Pass 0 for whichever of asset and group does not apply; it is bound as null, which is
        // how the two kinds of line are told apart. An asset's next line opens with written-off
        // plus depreciation, so 100 and 100 give 200. A group's next line opens with the present
        // value, so 100000 stays 100000.
        Sql::izvrsi(db(),
                    S("INSERT INTO Stavke_Obracuna_OS (Zoos_Id, Os_Id, Ampgr_Id, Soos_Od, Soos_Do, "
                      "Soos_Otpisana_Vrednost, Soos_Amortizacija, Soos_Sadasnja_Vrednost) "
                      "VALUES (:z, :o, :g, :d, :d, :w, :a, :s)"),
                    {{S("z"), z},
                     {S("o"), os > 0 ? QVariant(os) : QVariant()},
                     {S("g"), ampgr > 0 ? QVariant(ampgr) : QVariant()},
                     {S("d"), doD},
                     {S("w"), otpisana},
                     {S("a"), amortizacija},
                     {S("s"), sadasnja}});
    }
    // The salary sets the write-off threshold. With 0 the threshold is 0 too, so nothing is
    // written off early and the plain rate can be checked.
    int zaglavlje(double plata, int rbr = 1) {
        ZaglavljeObracunaOS z{.lngVroId = 2,
                              .lngRbr = rbr,
                              .strBrDok = S("P%1").arg(rbr),
                              .dtMesec = danP(2026, 12, 31),
                              .dtDatum = danP(2026, 12, 31),
                              .dblProsecnaPlata = plata};
        // The first flag marks the accounting book and the second the tax book, so this header
        // belongs to the tax book alone.
        return clsZOOS_BUS().Dodaj(z, false, true);
    }
    // The expected lines fill this structure by position, so the order of the fields must not
    // change. Fields left off the end are 0 and are compared as 0, which means that a short list
    // also asserts that nothing was opened, acquired or disposed of.
    struct Linija {
        int rbr = 0, meseci = 0;
        QDate od, doD;
        // In order: base, written-off value, depreciation, rate, present value, then the opening
        // balance, acquisitions and disposals of a pooled line. For an asset the present value is
        // v - w - a, for example 1000 - 200 - 100 = 700.
        double v = 0, w = 0, a = 0, stopa = 0, sadasnja = 0, o = 0, n = 0, x = 0;
    };
    // The header's lines by asset (positive) and by group (negative), the first of each.
    std::map<int, Linija> linije(int zoos) {
        std::map<int, Linija> m;
        // The values are read by position below, so the column list and the indexes 0 to 13 must
        // change together. The ordering by ordinal also decides which line is kept when two share
        // a key.
        RecordSet r = Sql::upit(
            db(),
            S("SELECT Os_Id, Ampgr_Id, Soos_Rbr, Soos_Broj_Meseci, Soos_Od, Soos_Do, "
              "Soos_Nabavna_Vrednost, Soos_Otpisana_Vrednost, Soos_Amortizacija, Soos_Stopa, "
              "Soos_Sadasnja_Vrednost, Soos_Pocetni_Saldo, Soos_Pribavljena_Sredstva, "
              "Soos_Otudjena_Sredstva FROM Stavke_Obracuna_OS WHERE Zoos_Id = :z "
              "ORDER BY Soos_Rbr"),
            {{S("z"), zoos}});
        for (; !r.Eof(); r.MoveNext()) {
            // A null asset id marks a line of a group. Negating the group's id keeps the two id
            // ranges apart in one map, since both sequences may hold the same number.
            const int k = r.value(0).isNull() ? -r.value(1).toInt() : r.value(0).toInt();
            // emplace does not overwrite, so a later line of the same group is dropped: with a
            // pooled line at ordinal 2 and a hand line at 3, the map holds the pooled one.
            m.emplace(
                k,
                Linija{r.value(2).toInt(), r.value(3).toInt(), r.value(4).toDateTime().date(),
                       r.value(5).toDateTime().date(), r.value(6).toDouble(), r.value(7).toDouble(),
                       r.value(8).toDouble(), r.value(9).toDouble(), r.value(10).toDouble(),
                       r.value(11).toDouble(), r.value(12).toDouble(), r.value(13).toDouble()});
        }
        return m;
    }
    // The line against the expected one, field by field.
    static void uporedi(const Linija& x, const Linija& e) {
        // The checks are EXPECT and not ASSERT, so one wrong line reports all its differing fields
        // at once.
        EXPECT_EQ(x.rbr, e.rbr);
        EXPECT_EQ(x.meseci, e.meseci);
        EXPECT_EQ(x.od, e.od);
        EXPECT_EQ(x.doD, e.doD);
        // Amounts are compared with a tolerance because they are unrounded doubles; one expected
        // depreciation is 900.2051041666667.
        for (auto [a, b] : {std::pair{x.v, e.v},
                            {x.w, e.w},
                            {x.a, e.a},
                            {x.stopa, e.stopa},
                            {x.sadasnja, e.sadasnja},
                            {x.o, e.o},
                            {x.n, e.n},
                            {x.x, e.x}})
            EXPECT_NEAR(a, b, 1e-6);
    }
    int amgr = 0, otudjenje = 0, ulaganje = 0;
};

// One run over every kind of group, each case its own group; then the same pooled group with
// an average salary that writes the rest off.
TEST_F(PoreskiObracunDb, GrupeIPojedinacnaSredstva) {
    // Group I first: its ordinals count on over the pooled groups' first calculation.
    const int prva = grupa(1, 1, 10);
    // Purchase and written-off values are equal, so nothing is left to depreciate and no line
    // appears. The asset still uses up ordinal 1: the next one is expected at 2.
    const int otpisano = sredstvo(prva, 1000, 1000, danP(2024, 1, 15));
    const int dveGodine = sredstvo(prva, 1000, 0, danP(2023, 1, 15));
    // The earlier line ends two years before the run's end. The new line starts at that end, 31
    // December 2024, yet is charged 12 months: 1000 x 10 % = 100.
    ranija(dveGodine, 0, danP(2024, 12, 31), 100, 100, 800);
    const int naDan = sredstvo(prva, 1000, 0, danP(2024, 1, 15));
    // An investment on the last day raises the base to 1500, but depreciation stays 100, ten per
    // cent of the first 1000, because no month is left for the 500.
    aktivnost(naDan, ulaganje, danP(2026, 12, 31), 500);

    const int zbirna = grupa(2, 2, 15);
    // The group opens with 100000 from this line. The asset bought in 2026 adds 20000 and its
    // disposal takes 5000 off, so the base is 115000, depreciation at 15 % is 17250 and 97750
    // remains.
    ranija(0, zbirna, danP(2025, 12, 31), 0, 0, 100000);
    const int novo = sredstvo(zbirna, 20000, 0, danP(2026, 3, 1));
    aktivnost(novo, otudjenje, danP(2026, 10, 1), 5000);
    aktivnost(novo, otudjenje, danP(2026, 10, 2), -300);  // not above 0: not counted

    const int prvaPut = grupa(2, 3, 20);
    // This group has no earlier line, so its base is built from its assets: 10000 - 2000 + 500 =
    // 8500. The opening, acquired and disposed amounts then stay 0.
    const int staro = sredstvo(prvaPut, 10000, 2000, danP(2024, 1, 15));
    aktivnost(staro, ulaganje, danP(2026, 5, 1), 500);
    const int prazna = grupa(2, 4, 30);
    const int centi = grupa(2, 5, 12.5);
    // The earlier line ends on 31 May, which leaves 7 months: 12345.67 x 12.5 % x 7 / 12 =
    // 900.2051, not rounded to cents.
    ranija(0, centi, danP(2026, 5, 31), 0, 0, 12345.67);

    const int zoos = zaglavlje(0);
    ASSERT_TRUE(clsZOOS_BUS().FormirajStavkePoreskogObracuna(zoos));
    std::map<int, Linija> l = linije(zoos);

    struct Slucaj {
        const char* opis;
        int kljuc;
        std::optional<Linija> ocekivano;
    };
    // A line that follows a closed year starts on the last day of that year, not on 1 January;
    // from there to 31 December is the 12 months expected.
    const QDate d(2026, 12, 31), kraj2025(2025, 12, 31);
    const Slucaj slucajevi[] = {
        {"sadasnja vrednost 0: bez stavke", otpisano, std::nullopt},
        {"pre dve godine: pocetak ostaje, meseci godine D, W iz stavke", dveGodine,
         Linija{2, 12, QDate(2024, 12, 31), d, 1000, 200, 100, 10, 700}},
        {"aktivnost na dan D se racuna", naDan, Linija{3, 12, kraj2025, d, 1500, 0, 100, 10, 1400}},
        {"zbirna grupa: O + N - X", -zbirna,
         Linija{2, 12, kraj2025, d, 115000, 0, 17250, 15, 97750, 100000, 20000, 5000}},
        {"prvi obracun grupe", -prvaPut, Linija{3, 12, kraj2025, d, 8500, 0, 1700, 20, 6800}},
        {"grupa bez sredstava i stavki", -prazna, Linija{4, 12, kraj2025, d, 0, 0, 0, 30, 0}},
        {"centi i razlomljena stopa, 7 meseci", -centi,
         Linija{5, 7, QDate(2026, 5, 31), d, 12345.67, 0, 900.2051041666667, 12.5,
                11445.464895833333, 12345.67}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // find is used because operator[] would insert an empty line for a missing key and spoil
        // the size check after the loop.
        const auto i = l.find(s.kljuc);
        if (!s.ocekivano) {
            EXPECT_EQ(i, l.end());
            continue;
        }
        ASSERT_NE(i, l.end());
        uporedi(i->second, *s.ocekivano);
    }
    EXPECT_EQ(l.size(), 6u);

    // The group's value after it opens the next year.
    EXPECT_NEAR(clsSOOS_DAL().DajVrednostZadnjegPoreskogObracuna(zbirna), 97750, 1e-6);

    // Five average salaries above what remains: all of it written off.
    Sql::izvrsi(db(), S("DELETE FROM Stavke_Obracuna_OS WHERE Zoos_Id = :z"), {{S("z"), zoos}});
    const int sPlatom = zaglavlje(30000, 2);
    ASSERT_TRUE(clsZOOS_BUS().FormirajStavkePoreskogObracuna(sPlatom));
    l = linije(sPlatom);
    // Five salaries are 150000, more than the 97750 that would remain, so depreciation becomes the
    // whole 115000. The empty group still comes to 0.
    EXPECT_NEAR(l[-zbirna].a, 115000, 1e-6);
    EXPECT_NEAR(l[-zbirna].sadasnja, 0, 1e-6);
    EXPECT_NEAR(l[-prazna].a, 0, 1e-6);
}

// The run over many assets reads their views at once: each line and group value is the one the
// asset's own calculation gives (earlier lines, activities, cents).
TEST_F(PoreskiObracunDb, ObracunSvihKaoPojedinacni) {
    const int prva = grupa(1, 1, 12.5);
    const int zbirna = grupa(2, 2, 15);
    std::vector<int> prve, zbirne;
    for (int i = 0; i < 10; ++i) {
        const double p = 999.99 + i * 33.33;
        // The year turns over 2024, 2025 and 2026 with i, so some assets are bought within the
        // year being calculated. The months differ too, which varies the starting dates.
        prve.push_back(sredstvo(prva, p, i * 11.11, danP(2024 + i % 3, 1 + i, 15)));
        zbirne.push_back(sredstvo(zbirna, p, i * 7.77, danP(2024 + i % 3, 1 + i, 15)));
        if (i % 3 == 0) aktivnost(prve.back(), ulaganje, danP(2026, 5, 1), 333.27);
        if (i % 4 == 0) aktivnost(zbirne.back(), ulaganje, danP(2026, 7, 1), 99.99);
        // The stored present value of 0 does not stop these assets from getting a line, since an
        // asset carries on from the written-off value and the depreciation, here 50 + 25.5 = 75.5.
        if (i % 5 == 1) ranija(prve.back(), 0, danP(2025, 6, 30), 50, 25.5, 0);
    }
    const int zoos = zaglavlje(0);
    ASSERT_TRUE(clsZOOS_BUS().FormirajStavkePoreskogObracuna(zoos));
    const std::map<int, Linija> svi = linije(zoos);
    double v = 0;
    // Called for one asset, the method returns that asset's share of the group's value. The shares
    // must add up to the base of the pooled line.
    for (int os : zbirne)
        v += clsZOOS_BUS().FormirajGrupnuStavkuPoreskogObracuna(0, danP(2026, 12, 31), os);
    EXPECT_NEAR(svi.at(-zbirna).v, v, 1e-6);
    // The run's lines must go before the assets are calculated one by one, otherwise they would
    // stand beside the single lines and could be taken for earlier ones.
    Sql::izvrsi(db(), S("DELETE FROM Stavke_Obracuna_OS WHERE Zoos_Id = :z"), {{S("z"), zoos}});
    std::string razlike;
    for (int os : prve) {
        const auto x = svi.find(os);
        // The ordinal is handed over from the run's line, or 0 where there was none, so it is not
        // part of the comparison.
        ASSERT_TRUE(clsZOOS_BUS().FormirajStavkuPoreskogObracuna(
            zoos, danP(2026, 12, 31), os, x == svi.end() ? 0 : x->second.rbr));
        const std::map<int, Linija> y = linije(zoos);
        // Each asset's line is removed before the next is formed, so every calculation starts from
        // the same data and the map holds one asset at most.
        Sql::izvrsi(db(), S("DELETE FROM Stavke_Obracuna_OS WHERE Zoos_Id = :z"), {{S("z"), zoos}});
        const auto j = y.find(os);
        // A line on one side only is a difference as well. The ids are gathered in one string, so
        // a failure names all the assets concerned and not just the first.
        if ((x == svi.end()) != (j == y.end())) razlike += " " + std::to_string(os);
        if (x == svi.end() || j == y.end()) continue;
        const Linija &a = x->second, &b = j->second;
        if (a.od != b.od || a.doD != b.doD || a.meseci != b.meseci || std::fabs(a.v - b.v) > 1e-9 ||
            std::fabs(a.w - b.w) > 1e-9 || std::fabs(a.a - b.a) > 1e-9)
            razlike += " " + std::to_string(os);
    }
    EXPECT_EQ(razlike, "");
    EXPECT_EQ(svi.size(), 11u);
}

// Two years' runs over assets whose tax state the views sum over units: moves between units,
// posted activities (a status change among them), posted lines with fractional depreciation and
// 3.333 x 99.99 (quantities are whole: its value 333.27); group I on today's state, on a line's
// end and on the first run's ends, the pooled group's first calculation and its carry-over.
TEST_F(PoreskiObracunDb, DveGodineStanjePoJedinicama) {
    const auto jedinica = [this](const char* sifra) {
        return broj(S("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                      "VALUES (1, :s, :s) RETURNING Oj_Id"),
                    {{S("s"), QLatin1String(sifra)}});
    };
    const int oj1 = jedinica("01"), oj2 = jedinica("02");
    const int van =
        broj(S("INSERT INTO Status_OS (Stos_Sifra, Stos_Naziv, Stos_Amortizacija, "
               "Stos_Aktivno) VALUES ('2', 'Van funkcije', 0, 0) RETURNING Stos_Id"));
    // The tax flag is not set here, unlike in tip. These types change the asset itself, its
    // quantity, value or status.
    const auto obicanTip = [this](int smanjuje, int povecava) {
        return broj(S("INSERT INTO Tipovi_Aktivnosti_OS (Taos_Naziv, Taos_Smanjuje_Kolicinu, "
                      "Taos_Povecava_Kolicinu, Taos_Nabavna_Vrednost, Taos_Otpisana_Vrednost) "
                      "VALUES ('Obican', :s, :p, :p, 0) RETURNING Taos_Id"),
                    {{S("s"), smanjuje}, {S("p"), povecava}});
    };
    const int nabavka = obicanTip(0, -1), rashod = obicanTip(-1, 0), gasenje = obicanTip(0, 0);
    // This row makes the third type a status change, from status 1, which sredstvo assigns, to the
    // status without depreciation.
    Sql::izvrsi(db(),
                S("INSERT INTO Moguce_Promene_Statusa (Taos_Id, Stos_Id_Izvor, Stos_Id_Ponor) "
                  "VALUES (:t, 1, :v)"),
                {{S("t"), gasenje}, {S("v"), van}});
    // The activity is posted and tied to the first unit. The value is for the whole activity and
    // is not multiplied by the quantity: 3 pieces at 333.27 raise asset 0 from 999.99 to 1333.26.
    // A disposal gives its share in the last two arguments.
    const auto proknjizena = [this, oj1](int os, int taos, const QDateTime& d, int kolicina,
                                         double vrednost, double nabavna, double otpisana) {
        Sql::izvrsi(db(),
                    S("INSERT INTO Aktivnosti_OS (Taos_Id, Os_Id, Oj_Id, Aos_Datum, Aos_Kolicina, "
                      "Aos_Vrednost, Aos_Nabavna_Vrednost, Aos_Otpisana_Vrednost, "
                      "Aos_Proknjizeno) VALUES (:t, :o, :oj, :d, :k, :v, :n, :w, -1)"),
                    {{S("t"), taos},
                     {S("o"), os},
                     {S("oj"), oj1},
                     {S("d"), d},
                     {S("k"), kolicina},
                     {S("v"), vrednost},
                     {S("n"), nabavna},
                     {S("w"), otpisana}});
    };
    const int prva = grupa(1, 1, 12.5), zbirna = grupa(2, 2, 15);
    std::vector<int> prve;
    for (int i = 0; i < 20; ++i) {
        const bool i1 = i < 10;
        const int k = i % 10;
        const int os = sredstvo(i1 ? prva : zbirna, 999.99 + k * 33.33, k * 11.11,
                                danP(2023 + k % 3, 1 + k, 15));
        if (i1) prve.push_back(os);
        // Four pieces in the first unit must be in place before the moves and disposals below,
        // which take single pieces out of it.
        Sql::izvrsi(db(),
                    S("UPDATE Osnovna_Sredstva SET Oj_Id = :j, Os_Kolicina = 4 "
                      "WHERE Os_Id = :o"),
                    {{S("j"), oj1}, {S("o"), os}});
        // A move shifts value between units without changing the asset's total: asset 4 is moved
        // and still shows 1133.31 and 44.44.
        if (k % 2 == 0)
            Sql::izvrsi(db(),
                        S("INSERT INTO Promene_Lokacija_OS (Kom_Id, Os_Id, Oj_Id_Izvor, "
                          "Oj_Id_Ponor, Plos_Datum, Plos_Kolicina, Plos_Nabavna_Vrednost, "
                          "Plos_Otpisana_Vrednost, Plos_Proknjizeno) "
                          "VALUES (1, :o, :i, :p, :d, 1, 111.09, 22.22, -1)"),
                        {{S("o"), os}, {S("i"), oj1}, {S("p"), oj2}, {S("d"), danP(2025, 6, 30)}});
        if (k % 3 == 0) proknjizena(os, nabavka, danP(2025, 3, 1), 3, 333.27, 0, 0);
        // The disposal takes away its share of both values. Asset 1 goes from 1033.32 to 933.31,
        // and its written-off value from 11.11 to -8.91; the negative amount is expected.
        if (k % 4 == 1) proknjizena(os, rashod, danP(2026, 8, 1), 1, 0, 100.01, 20.02);
        if (k % 5 == 2) proknjizena(os, gasenje, danP(2025, 9, 1), 0, 0, 0, 0);
        if (k % 4 == 3) proknjizena(os, ulaganje, danP(2026, 5, 1), 0, 99.99, 0, 0);
        if (i1 && k % 5 == 3) ranija(os, 0, danP(2025, 6, 30), 33.33, 123.456, 0);
    }
    std::vector<std::map<int, Linija>> godine;
    // The order matters: 2027 carries on from the lines of 2026, so the first run has to be formed
    // and posted before the second starts. The clock still stands in December 2026 for both.
    for (int g : {2026, 2027}) {
        const int zoos = clsZOOS_BUS().Dodaj({.lngVroId = 2,
                                              .lngRbr = g,
                                              .strBrDok = S("P%1").arg(g),
                                              .dtMesec = danP(g, 12, 31),
                                              .dtDatum = danP(g, 12, 31)},
                                             false, true);
        ASSERT_TRUE(clsZOOS_BUS().FormirajStavkePoreskogObracuna(zoos));
        Sql::izvrsi(db(),
                    S("UPDATE Zaglavlja_Obracuna_OS SET Zoos_Proknjizeno = -1 "
                      "WHERE Zoos_Id = :z"),
                    {{S("z"), zoos}});
        godine.push_back(linije(zoos));
    }
    // Run, asset of group I (-1: the pooled group's line), the line (ordinal, months, start, end,
    // V, W, A, rate, present value, O). Asset 2 leaves service (no line), 7 leaves it on its
    // activity.
    struct Ocekivana {
        int godina, sredstvo;
        Linija linija;
    };
    const QDate k25(2025, 12, 31), k26(2026, 12, 31), k27(2027, 12, 31), jun25(2025, 6, 30),
        sep25(2025, 9, 15), maj26(2026, 5, 1);
    // The years are linked: in 2027 the written-off value is that of 2026 plus its depreciation,
    // for asset 1 -8.91 + 116.66375 = 107.75375. The pooled line opens with the 10652.931 left
    // over. Ordinals keep their gaps, so asset 3 has 4 although asset 2 has no line.
    const Ocekivana ocekivane[] = {
        {0, -1, {2, 12, k25, k26, 12532.86, 0, 1879.929, 15, 10652.931}},
        {0, 0, {1, 12, k25, k26, 1333.26, 0, 166.6575, 12.5, 1166.6025}},
        {0, 1, {2, 12, k25, k26, 933.31, -8.91, 116.66375, 12.5, 825.55625}},
        {0, 3, {4, 18, jun25, k26, 1533.24, 156.786, 276.02531, 12.5, 1100.42869}},
        {0, 4, {5, 12, k25, k26, 1133.31, 44.44, 141.66375, 12.5, 947.20625}},
        {0, 5, {6, 12, k25, k26, 1066.63, 35.53, 133.32875, 12.5, 897.77125}},
        {0, 6, {7, 12, k25, k26, 1533.24, 66.66, 191.655, 12.5, 1274.925}},
        {0, 7, {8, 0, maj26, maj26, 1433.28, 77.77, 0, 12.5, 1355.51}},
        {0, 8, {9, 12, sep25, k26, 1266.63, 156.786, 158.32875, 12.5, 951.51525}},
        {0, 9, {10, 12, k25, k26, 1533.22, 79.97, 191.6525, 12.5, 1261.5975}},
        {1, -1, {2, 12, k26, k27, 10652.931, 0, 1597.93965, 15, 9054.99135, 10652.931}},
        {1, 0, {1, 12, k26, k27, 1333.26, 166.6575, 166.6575, 12.5, 999.945}},
        {1, 1, {2, 12, k26, k27, 933.31, 107.75375, 116.66375, 12.5, 708.8925}},
        {1, 3, {4, 12, k26, k27, 1533.24, 432.81131, 191.655, 12.5, 908.77369}},
        {1, 4, {5, 12, k26, k27, 1133.31, 186.10375, 141.66375, 12.5, 805.5425}},
        {1, 5, {6, 12, k26, k27, 1066.63, 168.85875, 133.32875, 12.5, 764.4425}},
        {1, 6, {7, 12, k26, k27, 1533.24, 258.315, 191.655, 12.5, 1083.27}},
        {1, 8, {9, 12, k26, k27, 1266.63, 315.11475, 158.32875, 12.5, 793.1865}},
        {1, 9, {10, 12, k26, k27, 1533.22, 271.6225, 191.6525, 12.5, 1069.945}},
    };
    // Counts the expected lines of each run. The sizes compared at the end then prove that the
    // assets missing from the table, 2 in both years and 7 in the second, really got no line.
    size_t broj[2] = {0, 0};
    for (const Ocekivana& e : ocekivane) {
        SCOPED_TRACE(std::to_string(e.godina) + " " + std::to_string(e.sredstvo));
        ++broj[e.godina];
        const std::map<int, Linija>& l = godine[size_t(e.godina)];
        const auto i = l.find(e.sredstvo < 0 ? -zbirna : prve[size_t(e.sredstvo)]);
        ASSERT_NE(i, l.end());
        uporedi(i->second, e.linija);
    }
    EXPECT_EQ(godine[0].size(), broj[0]);
    EXPECT_EQ(godine[1].size(), broj[1]);
}

// Forming again and the run: whole or nothing at every failing call; typed lines go.
TEST_F(PoreskiObracunDb, PravljenjeStavkiCeloIliNista) {
    test::TestRukovalac r;
    const int prva = grupa(1, 1, 10);
    sredstvo(prva, 999.99, 0, danP(2024, 1, 15));
    sredstvo(prva, 333.27, 33.33, danP(2025, 3, 1));
    const int zbirna = grupa(2, 2, 15);
    ranija(0, zbirna, danP(2025, 12, 31), 0, 0, 12345.67);
    const int zoos = zaglavlje(0);
    // A line typed by hand with ordinal 9 is there before the run, so forming has something to
    // remove as well as to insert.
    Sql::izvrsi(db(),
                S("INSERT INTO Stavke_Obracuna_OS (Zoos_Id, Ampgr_Id, Soos_Rbr) "
                  "VALUES (:z, :g, 9)"),
                {{S("z"), zoos}, {S("g"), zbirna}});
    // The fingerprint covers headers as well as lines, so a change left in either table after a
    // failed attempt shows up.
    const auto otisak = [this] {
        return test::otisakTabela(db(), {S("Zaglavlja_Obracuna_OS"), S("Stavke_Obracuna_OS")});
    };
    const int tacaka = test::uSvakojTacki(
        otisak, [zoos] { return clsZOOS_BUS().NapraviStavkePoreskogObracuna(zoos); });
    // Guards the test itself: with too few points reached, the loop would prove little about the
    // steps in between.
    EXPECT_GT(tacaka, 4);
    const auto l = linije(zoos);
    EXPECT_EQ(l.size(), 3u);
    EXPECT_EQ(l.at(-zbirna).rbr, 2);
    // Here header and lines are created by one call, so a failure while forming lines must take
    // the new header away too. The header structure is built afresh for every attempt.
    test::uSvakojTacki(otisak, [this] {
        ZaglavljeObracunaOS z{.lngVroId = 2,
                              .lngRbr = 2,
                              .strBrDok = S("P2"),
                              .dtMesec = danP(2026, 12, 31),
                              .dtDatum = danP(2026, 12, 31)};
        return clsZOOS_BUS().DodajPoreskiObracun(z, true) > 0;
    });
}

// The register: names of both kinds of line, a hand line of a group, its typed depreciation
// saved keeping the carry-over, both choosers closed, the two prints' page models, a posted
// calculation refusing line changes and its deletion, forming again.
TEST_F(PoreskiObracunDb, RegistarRucneStavkeIStampe) {
    test::TestRukovalac r;
    test::OdgovoriIzbora izbori;
    const int prva = grupa(1, 1, 10);
    const int os = sredstvo(prva, 333.27, 0, danP(2026, 3, 15));
    const int zbirna = grupa(2, 2, 15);
    ranija(0, zbirna, danP(2025, 12, 31), 0, 0, 100000);
    const int novo = sredstvo(zbirna, 20000, 0, danP(2026, 3, 1));
    aktivnost(novo, otudjenje, danP(2026, 10, 1), 5000);
    const int zoos = zaglavlje(0, 95);  // after the earlier line's header
    ASSERT_TRUE(clsZOOS_BUS().FormirajStavkePoreskogObracuna(zoos));

    F_ZOOS_Poreski_Lista f;
    f.Show();
    EXPECT_EQ(f.windowTitle(), S(" Poreski obracuni amortizacije"));
    ASSERT_EQ(f.tekuciId(), zoos);
    const auto redovi = [&] { return f.gridStavki()->model()->rowCount(); };
    ASSERT_EQ(redovi(), 2);
    // The name is read from a clone, so moving to the row does not move the form's own record set
    // and its current line.
    const auto naziv = [&](int red) {
        RecordSet x = f.rsStavke().Clone();
        x.Move(red);
        return x.value(S("Os_Naziv")).toString();
    };
    const QString imeSredstva = Sql::skalar(db(),
                                            S("SELECT Os_Naziv FROM Osnovna_Sredstva "
                                              "WHERE Os_Id = :o"),
                                            {{S("o"), os}})
                                    .toString();
    EXPECT_EQ(naziv(0), imeSredstva);
    EXPECT_EQ(naziv(1), S("Grupa 2"));

    // A group chosen, the asset chooser closed: ordinal one above, the year, 12 months, 1.
    izbori.izbori[S("F_OS_Izbor")] = {{}, {}};
    izbori.izbori[S("F__Izbor")] = {[&](QObject* o) { o->setProperty("lngId", zbirna); }, {}};
    f.DodajStavku();
    ASSERT_EQ(redovi(), 3);
    RecordSet rucna = Sql::upit(db(),
                                S("SELECT Soos_Rbr, Soos_Od, Soos_Do, Soos_Broj_Meseci, "
                                  "Soos_Kolicina, Os_Id, Ampgr_Id FROM Stavke_Obracuna_OS "
                                  "WHERE Zoos_Id = :z ORDER BY Soos_Rbr DESC"),
                                {{S("z"), zoos}});
    EXPECT_EQ(rucna.value(0).toInt(), 3);
    EXPECT_EQ(rucna.value(1).toDateTime().date(), QDate(2026, 1, 1));
    EXPECT_EQ(rucna.value(2).toDateTime().date(), QDate(2026, 12, 31));
    EXPECT_EQ(rucna.value(3).toInt(), 12);
    EXPECT_EQ(rucna.value(4).toInt(), 1);
    EXPECT_TRUE(rucna.value(5).isNull());
    EXPECT_EQ(rucna.value(6).toInt(), zbirna);
    f.DodajStavku();  // both closed
    EXPECT_EQ(redovi(), 3);
    EXPECT_TRUE(r.poruke.empty());

    // The pooled line's depreciation typed: saved at once, the carry-over and present value kept.
    auto* m = qobject_cast<RecordSetModel*>(f.gridStavki()->model());
    ASSERT_NE(m, nullptr);
    const int k = f.rsStavke().indeksPolja(S("Soos_Amortizacija"));
    f.gridStavki()->setCurrentIndex(m->index(1, k));
    // Row 1 is the pooled line. Typing the depreciation does not recalculate the rest: the present
    // value stays 97750, formed with 17250, though the depreciation is now 1000.5.
    ASSERT_TRUE(m->setData(m->index(1, k), 1000.5, Qt::EditRole));
    std::map<int, Linija> l = linije(zoos);
    EXPECT_NEAR(l[-zbirna].a, 1000.5, 1e-9);
    EXPECT_NEAR(l[-zbirna].sadasnja, 97750, 1e-9);
    EXPECT_NEAR(l[-zbirna].o, 100000, 1e-9);
    EXPECT_NEAR(l[-zbirna].n, 20000, 1e-9);
    EXPECT_NEAR(l[-zbirna].x, 5000, 1e-9);
    // The form's total follows the typed amount at once, and the hand line adds nothing to it.
    EXPECT_NEAR(f.vrednost(S("Amortizacija")).toDouble(), l[os].a + 1000.5, 1e-9);

    // Group I: the asset lines in rptOSObracun.
    RecordSet prve = f.RedoviPrveGrupe();
    ASSERT_EQ(prve.RecordCount(), 1);
    const QStringList t1 =
        test::tekstoviStrana(assets::rptOSObracun(f.PostavkePrveGrupe()).slozi(prve));
    for (const char* natpis : {"Obračun poreske amortizacije (I grupa) br. ", "P95",
                               "Godina:", "2026", "Nabavna vrednost / osnovica"})
        EXPECT_TRUE(t1.contains(QString::fromUtf8(natpis))) << natpis;
    // Groups II to V: the pooled lines as the form OA.
    RecordSet ostale = f.RedoviOstalihGrupa();
    // The pooled line and the hand line of the group; the hand line prints with zeros, as the
    // column checks below show.
    ASSERT_EQ(ostale.RecordCount(), 2);
    const auto oa = assets::rptOSObracunPoreski(f.PostavkeOstalihGrupa()).slozi(ostale);
    const QStringList t2 = test::tekstoviStrana(oa);
    for (const char* natpis :
         {"Obrazac OA", "Obračun poreske amortizacije (II - V grupa) za godinu ", "2026",
          "Datum: 31.12.2026", "Grupa", "Stopa amort.", "Obračunao"})
        EXPECT_TRUE(t2.contains(QString::fromUtf8(natpis))) << natpis;
    test::StraneIzgleda strane(*oa);
    EXPECT_EQ(strane.Brojevi("fldSoos_Amortizacija"), (std::vector<double>{1000.5, 0}));
    EXPECT_EQ(strane.Brojevi("fldSoos_Neotpisana_Vrednost"), (std::vector<double>{115000, 0}));
    strane.BezPreklapanja();
    f.StampajOstaleGrupe();
    EXPECT_EQ(redovi(), 3);
    EXPECT_EQ(f.gridStavki()->currentIndex().row(), 0);

    // Posted: no line added or deleted, the calculation not deleted.
    f.Proknjizi();
    f.DodajStavku();
    f.BrisiStavku();
    f.Komanda(S("Brisi"));
    ASSERT_EQ(r.poruke.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_EQ(r.poruke[size_t(i)].naslov, S("Poreski obracuni amortizacije"));
        // The texts are compared exactly as stored, with the backtick and tilde in them; typing
        // other letters in their place would fail the comparison.
        EXPECT_EQ(r.poruke[size_t(i)].tekst, S("Dokument je proknji`en."));
    }
    EXPECT_EQ(r.poruke[2].tekst, S("Obra~un je proknji`en"));
    EXPECT_EQ(redovi(), 3);
    EXPECT_EQ(f.brojRedova(), 2);

    // Unposted: a line deleted, then the lines formed again (the hand line gone).
    f.Rasknjizi();
    // The answers are queued before the commands that ask for confirmation, since they are taken
    // while those commands run.
    r.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa};
    f.BrisiStavku();
    EXPECT_EQ(redovi(), 2);
    f.Komanda(S("DodajStavku"));
    f.PravljenjeStavki();
    EXPECT_EQ(linije(zoos).size(), 2u);
    // 17250 shows that the typed 1000.5 is gone, and that the group opened again with 100000 and
    // not with the 97750 of its own former line.
    EXPECT_NEAR(linije(zoos)[-zbirna].a, 17250, 1e-9);
    f.close();
}

// The header dialog through the register: the salary typed, the tax book's flags and ordinal,
// the lines formed when asked; a calculation without pooled lines prints the form without rows.
TEST_F(PoreskiObracunDb, RegistarDodavanjeSFormiranjem) {
    test::TestRukovalac r;
    test::OdgovoriIzbora izbori;
    const int zbirna = grupa(2, 2, 15);
    sredstvo(zbirna, 999.99, 0, danP(2024, 1, 15));
    clsZOOS_BUS z;
    // A header of the accounting book with ordinal 7. The tax register must not list it, and the
    // dialog below must still propose ordinal 1, since the tax book counts for itself.
    const int racunovodstveni =
        z.Dodaj({.lngVroId = 2, .lngRbr = 7, .strBrDok = S("K7")}, true, false);
    ASSERT_GT(racunovodstveni, 0);
    F_ZOOS_Poreski_Lista f;
    f.Show();
    EXPECT_EQ(f.brojRedova(), 0);
    RecordSet prazno = f.RedoviOstalihGrupa();
    // No calculation exists yet, and the print must still lay out its heading from an empty record
    // set.
    EXPECT_EQ(prazno.RecordCount(), 0);
    const QStringList t =
        test::tekstoviStrana(assets::rptOSObracunPoreski(f.PostavkeOstalihGrupa()).slozi(prazno));
    EXPECT_TRUE(t.contains(S("Obrazac OA")));

    izbori.izbori[S("F_ZOOS_Poreski_Det")] = {[](QObject* o) {
        // The cast is unchecked, so the key above must name a form that is an F_ZOOS_Det. Ucitaj
        // comes first because it fills the defaults that the next two checks read.
        auto* d = static_cast<F_ZOOS_Det*>(o);
        d->Ucitaj();
        EXPECT_EQ(d->findChild<QLineEdit*>(S("txtRbr"))->text(), S("1"));
        EXPECT_EQ(d->findChild<QLineEdit*>(S("txtProsecnaPlata"))->text(), S("0"));
        // The month index counts from 0, so 11 is December; with the year 2026 the header stores
        // 31 December 2026.
        d->findChild<QComboBox*>(S("cmbMesec"))->setCurrentIndex(11);
        d->findChild<QLineEdit*>(S("txtGodina"))->setText(S("2026"));
        d->findChild<QLineEdit*>(S("txtBrDok"))->setText(S("P/26"));
        d->findChild<QLineEdit*>(S("txtProsecnaPlata"))->setText(S("25000"));
        d->findChild<QPushButton*>(S("cmdVro"))->click();
        d->cmdSnimi_Click();
    }};
    // The click on cmdVro inside the dialog opens this chooser, so its answer has to be registered
    // before the Dodaj command starts the whole chain.
    izbori.izbori[S("F_Vro_Izbor")] = {[](QObject* o) { o->setProperty("Vro_Id", 2); }};
    // One Yes, for the question whether to form the lines; without it the new calculation would
    // have none to check below.
    r.odgovori = {modOpsti::IzlazDa};
    f.Komanda(S("Dodaj"));
    ASSERT_EQ(r.poruke.size(), 1u);
    EXPECT_EQ(r.poruke[0].tekst, S("Ho}ete li da formirate stavke obra~una!"));
    EXPECT_EQ(r.poruke[0].naslov, S("Obracun"));
    ASSERT_EQ(f.brojRedova(), 1);
    const int zoos = f.tekuciId();
    RecordSet h = Sql::upit(db(),
                            S("SELECT Zoos_Knjigovodstveni, Zoos_Poreski, Zoos_Prosecna_Plata, "
                              "Zoos_Mesec FROM Zaglavlja_Obracuna_OS WHERE Zoos_Id = :z"),
                            {{S("z"), zoos}});
    EXPECT_EQ(h.value(0).toInt(), 0);
    // True is stored as -1 in this schema, so the flag is tested for being other than 0.
    EXPECT_NE(h.value(1).toInt(), 0);
    EXPECT_NEAR(h.value(2).toDouble(), 25000, 1e-9);
    EXPECT_EQ(h.value(3).toDateTime().date(), QDate(2026, 12, 31));
    // First calculation of the group: 999.99 x 15 % is under five salaries: all of it.
    const std::map<int, Linija> l = linije(zoos);
    // At 15 % the depreciation would be about 150 and leave about 850. That is below five
    // salaries, 125000, so the whole 999.99 is written off in the first year.
    ASSERT_EQ(l.size(), 1u);
    EXPECT_NEAR(l.at(-zbirna).v, 999.99, 1e-9);
    EXPECT_NEAR(l.at(-zbirna).a, 999.99, 1e-9);
    EXPECT_EQ(f.gridStavki()->model()->rowCount(), 1);
    f.close();
}

#undef S

}  // namespace
