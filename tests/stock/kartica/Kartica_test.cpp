// The stock card: the card views over registered movement sources, the card lists, the
// re-summing of a position and the reconstruction of a year's average prices.
#include "tests/stock/kartica/KarticaDb.h"

using namespace zorel;

namespace {

using test::danKarticaTest;
using test::KarticaDb;

// For tests where the day does not matter: with one date on all lines, only the ordinal and the
// amounts can order them.
const QDateTime k2026 = danKarticaTest(2026, 3, 1);

// The replay in posting order: what each line is written and what the position ends with.
TEST_F(KarticaDb, RekonstrukcijaProseka) {
    // A movement paired with the price expected on it afterwards.
    struct Linija {
        Pokret p;
        double cena;  // the price the line holds after the run (-1: untouched)
    };
    // The last five numbers are the position's totals and average after the run. An empty list of
    // lines is a valid case and stands for a year without movements.
    struct Slucaj {
        const char* opis;
        std::vector<Linija> linije;
        double kolUl, kolIzl, nabUl, nabIzl, prosek;
    };
    const auto d = [](int m, int dd) { return danKarticaTest(2026, m, dd); };
    // In the first case the issue of 4 goes out at 1000 / 10 = 100 and its 480 is replaced by 400;
    // the receipt dated earlier but posted later only then gives (2300 - 400) / 16 = 118.75. In
    // the second, 15 issued from 10 leaves -5 pieces worth 1100 - 1500 = -400, and -400 / -5 = 80
    // is accepted as the average.
    std::vector<Slucaj> slucajevi{
        {"kasni ulaz ne menja cenu ranijeg izlaza",
         {{{"UR", 1, d(1, 5), 10, 0, 1000}, -1},
          {{"IR", 2, d(1, 20), 0, 4, 0, 480}, 100},
          {{"UR", 3, d(1, 10), 10, 0, 1300}, -1}},
         20,
         4,
         2300,
         400,
         118.75},
        {"negativno stanje se deli svejedno",
         {{{"UR", 1, d(1, 5), 10, 0, 1000}, -1},
          {{"IR", 2, d(1, 6), 0, 15}, 100},
          {{"UR", 3, d(1, 7), 0, 0, 100}, 80}},
         10,
         15,
         1100,
         1500,
         80},
        {"godina bez prometa nuluje poziciju", {}, 0, 0, 0, 0, 0},
    };
    {
        // Cents and fractional quantities: the average carried unrounded from row to row, a
        // value-only receipt of 1.5 para recomputing it, an internal dispatch received at it.
        const double p3 = (426.26667 - 111.08889) / 9.722;
        // After the second issue 9.722 - 2.25 = 7.472 pieces remain. The receipt of 0.015 adds
        // value without quantity, so the divisor stays and only the numerator grows, from
        // 426.26667 to 426.28167.
        const double p5 = (426.28167 - 111.08889 - 2.25 * p3) / 7.472;
        // The first issue goes at 333.26667 / 3.333 = 99.99, so its value becomes 1.111 x 99.99 =
        // 111.08889 instead of the 111.1 it was entered with. The final INOTP receipt of 0.5 is
        // valued at p5, its own 1234.56 is ignored, and its line keeps -1 because the code has no
        // receipt price column.
        slucajevi.push_back({"centi i razlomljene kolicine",
                             {{{"UR", 1, d(3, 1), 3.333, 0, 333.26667}, -1},
                              {{"IR", 2, d(3, 2), 0, 1.111, 0, 111.1}, 99.99},
                              {{"UR", 3, d(3, 3), 7.5, 0, 93.00}, -1},
                              {{"IR", 4, d(3, 4), 0, 2.25}, p3},
                              {{"UR", 5, d(3, 5), 0, 0, 0.015}, p5},
                              {{"INOTP", 6, d(3, 6), 0.5, 0, 1234.56}, -1}},
                             11.333,
                             3.361,
                             426.28167 + 0.5 * p5,
                             111.08889 + 2.25 * p3,
                             p5});
    }
    // These codes share one rule on the receiving side: the 5 pieces enter for 5 x 100 = 500, not
    // for the 5000 on the line. That gives 15 pieces for 1500, and the issue of 3 then takes 300.
    for (const char* kod : {"INOTP", "OTP", "ISPR", "VIS", "ULPOV"}) {
        // Taken from the fixture's own table, so the expected price follows the columns that were
        // registered: 100 where the receipt side has one, -1 for INOTP.
        const bool pisUlaz = kKodovi.at(QLatin1String(kod)).ulaz;
        // Enters at the average 100 whatever value the line carries; the delivery note does not
        // recompute the average, the others do (to the same 100).
        slucajevi.push_back({kod,
                             {{{"UR", 1, d(2, 1), 10, 0, 1000}, -1},
                              {{kod, 2, d(2, 2), 5, 0, 5000}, pisUlaz ? 100.0 : -1.0},
                              {{"IR", 3, d(2, 3), 0, 3}, 100}},
                             15,
                             3,
                             1500,
                             300,
                             100});
    }
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // Lines and positions of the case before would be replayed together with the new ones,
        // since all cases use the same location, article and year.
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Kartica_Probe"));
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Stv_Lag"));
        // The position starts at 7 pieces at 3, totals that no case ends with, so a run that left
        // it alone would be noticed. The case without movements must bring even this down to 0.
        const int slg = pozicija(artikal, 7, 3, 0, obican);
        std::vector<int> ids;
        // The ids are collected in the order of the expected lines, which lets the price check
        // below pair them by index.
        for (const Linija& l : s.linije) ids.push_back(pokret(l.p));
        clsKartica k;
        // An ASSERT, because after a failed run the comparisons below would only repeat the same
        // failure for each line and column.
        ASSERT_TRUE(k.Rekonstrukcija(obican, artikal, 2026));
        for (size_t i = 0; i < ids.size(); ++i)
            EXPECT_NEAR(cenaLinije(ids[i]), s.linije[i].cena, 1e-9) << "linija " << i + 1;
        EXPECT_NEAR(polje(slg, "Slg_Kol_Ul"), s.kolUl, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Kol_Izl"), s.kolIzl, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Ul"), s.nabUl, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Izl"), s.nabIzl, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Pros_Cen"), s.prosek, 1e-9);
    }
    // A successful reconstruction shows no message to the user, in any of the cases.
    EXPECT_TRUE(poruke.poruke.empty());
}

// The average is carried as a 28-digit decimal: thirds compounded over several rows, against
// the values worked out as fractions.
TEST_F(KarticaDb, ProsekNa28Cifara) {
    // The issues do not change the average; they only store it on a line where it can be read.
    // Three receipts with an issue after each therefore expose three successive averages, each
    // computed from issue values that already contain the earlier thirds.
    pokret({"UR", 1, k2026, 3, 0, 100});  // 100/3
    const int i1 = pokret({"IR", 2, k2026, 0, 1});
    pokret({"UR", 3, k2026, 7, 0, 50});  // (150 - 100/3) / 9 = 350/27
    const int i2 = pokret({"IR", 4, k2026, 0, 2});
    pokret({"UR", 5, k2026, 0, 0, 1});  // (151 - 100/3 - 700/27) / 7 = 2477/189
    const int i3 = pokret({"IR", 6, k2026, 0, 1});
    // The position starts at zero, so what it holds in the end comes from the run alone.
    const int slg = pozicija(artikal, 0, 0, 0, obican);
    clsKartica k;
    ASSERT_TRUE(k.Rekonstrukcija(obican, artikal, 2026));
    // The columns are doubles, so the literals are rounded to the nearest double as well. The
    // tight comparison leaves no room for an error that grew from row to row, which the 1e-9 used
    // elsewhere would let through.
    EXPECT_DOUBLE_EQ(cenaLinije(i1), 33.33333333333333333333333333);
    EXPECT_DOUBLE_EQ(cenaLinije(i2), 12.96296296296296296296296296);
    EXPECT_DOUBLE_EQ(cenaLinije(i3), 13.10582010582010582010582011);
    EXPECT_DOUBLE_EQ(polje(slg, "Slg_Pros_Cen"), 13.10582010582010582010582011);
}

// A failure at any point of the run leaves the lines and the position as they were, and the
// report names the location, the article and the year.
TEST_F(KarticaDb, RekonstrukcijaCelaIliNista) {
    // Three lines and a position that is already wrong, so a complete run has something to change
    // in both tables. The issue carries a value of 1 where the replay will work out 4 x 100 = 400.
    pokret({"UR", 1, k2026, 10, 0, 1000});
    pokret({"IR", 2, k2026, 0, 4, 0, 1});
    pokret({"UR", 3, k2026, 10, 0, 1300});
    pozicija(artikal, 1, 1, 0, obican);
    const QStringList tabele{QStringLiteral("Kartica_Probe")};
    // The state before the first attempt. One fingerprint serves all attempts, because a failed
    // one must leave exactly this behind.
    const QString pre = otisak(tabele);
    bool uspelo = false;
    // Makes the run fail at its first point, then at its second and so on, until n is larger than
    // the number of points the run passes. The bound of 200 only stops a run that would keep
    // failing; in that case uspelo stays false and the test fails after the loop.
    for (int n = 1; n < 200 && !uspelo; ++n) {
        TestKuka::resetuj();
        TestKuka::postavi(n);
        QString greska;
        clsKartica k;
        const bool r = k.Rekonstrukcija(obican, artikal, 2026, &greska);
        // Read before the reset below, which clears the hook's state. A count that reached n means
        // the planned failure really took place.
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        // The planned failure lay beyond the end of the run, so this was an ordinary run and its
        // own result decides. If it returned false, the ASSERT after the loop reports it.
        if (!palo) {
            uspelo = r;
            break;
        }
        EXPECT_FALSE(r) << n;
        // An ASSERT, since each further attempt relies on starting from the untouched state.
        ASSERT_EQ(otisak(tabele), pre) << n;
        EXPECT_TRUE(greska.contains(
            QStringLiteral("lager %1, roba %2, godina 2026").arg(obican).arg(artikal)))
            << greska.toStdString();
    }
    ASSERT_TRUE(uspelo);
    // The counterpart of the checks in the loop: the full run does change the table, so equal
    // fingerprints after a failure mean a rollback and not a run with nothing to do.
    EXPECT_NE(otisak(tabele), pre);
    // Without a place for the text the failure is shown.
    TestKuka::postavi(1);
    // No text pointer is passed here, and the same failure that filled greska in the loop now goes
    // to the user as a message.
    EXPECT_FALSE(clsKartica().Rekonstrukcija(obican, artikal, 2026));
    TestKuka::resetuj();
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_TRUE(poruke.poruke.back().tekst.contains(QStringLiteral("godina 2026")));
}

// On a file database the run's commits skip the disk wait; the connection's setting is back
// after a run and after a failed one.
class KarticaFajlDb : public KarticaDb {
  protected:
    // Asks the base fixture for a database in a file, since waiting for the disk has no meaning
    // for one held in memory.
    bool uFajlu() const override { return true; }
};

TEST_F(KarticaFajlDb, SinhronizacijaVracena) {
    if (Dijalekt::motor(db()) != Dijalekt::Motor::SQLite) GTEST_SKIP() << "samo SQLite";
    pokret({"UR", 1, k2026, 10, 0, 1000});
    pokret({"IR", 2, k2026, 0, 4, 0, 1});
    const int slg = pozicija(artikal, 1, 1, 0, obican);
    // Asks the connection itself each time it is called, so it can be used before, during and
    // after the run.
    const auto sinhronizacija = [&] {
        return Sql::skalar(db(), QStringLiteral("PRAGMA synchronous")).toInt();
    };
    // In SQLite 2 is FULL and 1 is NORMAL. The starting value is asserted because the later checks
    // for 2 prove a restore only if the run began from it.
    ASSERT_EQ(sinhronizacija(), 2);
    int uToku = -1;
    // The action runs inside the reconstruction and notes the setting in force there. SQLite
    // refuses to change it within a transaction, so it has to be lowered by the time one starts.
    // Had the point not been reached, uToku would stay -1 and the check for 1 would fail.
    TestKuka::postaviRadnju("pocetak transakcije", [&] { uToku = sinhronizacija(); });
    ASSERT_TRUE(clsKartica().Rekonstrukcija(obican, artikal, 2026));
    EXPECT_EQ(uToku, 1);
    EXPECT_EQ(sinhronizacija(), 2);
    // The position began with 1 piece; 10 shows that the run under the lowered setting did its
    // work.
    EXPECT_NEAR(polje(slg, "Slg_Kol_Ul"), 10, 1e-9);
    // Now a run that breaks off after it has begun. The EXPECT_FALSE below also proves that the
    // sixth point was reached, because a shorter run would have succeeded.
    TestKuka::postavi(6);
    QString greska;
    EXPECT_FALSE(clsKartica().Rekonstrukcija(obican, artikal, 2026, &greska));
    TestKuka::resetuj();
    // The setting must come back on the failure path too, or the connection would go on working
    // with weaker durability than it was opened with.
    EXPECT_EQ(sinhronizacija(), 2);
}

// Correction documents through their registered source: a value-only issue enters with its own
// value and recomputes the average; a quantity receipt or issue goes at the average and its
// value is rewritten as quantity x price.
TEST_F(KarticaDb, IspravkaURekonstrukciji) {
    // The real correction source, not the fixture's.
    {
        // The inner block ends the replacement before the card is renewed. Only ISPR changes
        // hands; the UR receipt still comes from the fixture's table, so the replay mixes a
        // fixture source with the real one.
        Zamene zamene;
        stock::ispravke::registrujIzvorKartice();
    }
    // Until this call the card would still be built from the fixture's ISPR query and the posted
    // corrections would not appear in it.
    IzvoriKartice::obnovi(db());
    struct Slucaj {
        const char* opis;
        double kol, nab;                // the receipt before the corrections
        double vredIzl, kolUl, kolIzl;  // the three corrections; kolIzl 0: none
        double prosek;                  // the average after the value-only issue
    };
    const Slucaj slucajevi[] = {
        {"cele", 10, 1000, 200, 5, 0, 80},  // 800 / 10 = 80
        {"centi", 7.5, 93.00, 1.23, 3.333, 1.111, (93.00 - 1.23) / 7.5},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Correction lines go before their headers. The position is removed as well, because each
        // case creates its own with a different quantity and price.
        isprazni({"Kartica_Probe", "Stv_Lag", "Stv_Ispravka", "Zag_Ispravka", "Dnevnik"});
        // The position is given the same quantity and value as the receipt on the next line, so
        // that posting the corrections starts from a stock that agrees with the card.
        const int slg = pozicija(artikal, c.kol, c.nab / c.kol, 0, obican);
        pokret({"UR", 1, danKarticaTest(2026, 6, 1), c.kol, 0, c.nab});
        // Creates, fills and posts a correction with a single line. The line's id is taken as the
        // highest one in the table, which holds because it is read right after the insert and
        // nothing else adds lines in between.
        const auto ispravka = [&](double kolUl, double kolIzl, double vredIzl) {
            clsIspravka isp;
            const int z =
                isp.Dodaj(obican, 0, 1, QStringLiteral("1"), danKarticaTest(2026, 6, 5), {}, {}, 0);
            EXPECT_GT(isp.DodajStavku(z, artikal, 1, kolUl, kolIzl, 0, 0, vredIzl, 0, 0), 0);
            EXPECT_TRUE(isp.Proknjizi(z, true, 0));
            return id("SELECT MAX(Sispr_Id) FROM Stv_Ispravka");
        };
        // The value-only issue must be posted first, as it sets the average the other two use:
        // with 10 pieces for 1000, taking off 200 leaves 800 / 10 = 80. In the second case it is
        // (93.00 - 1.23) / 7.5 = 12.236.
        const int vrednost = ispravka(0, 0, c.vredIzl);
        const int kolicina = ispravka(c.kolUl, 0, 0);
        // With no issue in the case the id stays 0, which no line has, so the update of that line
        // below changes nothing.
        const int izlaz = c.kolIzl > 0 ? ispravka(0, c.kolIzl, 0) : 0;
        // Posting left the position as the replay will find it; make it drift.
        Sql::izvrsi(db(),
                    QStringLiteral("UPDATE Stv_Lag SET Slg_Pros_Cen = 1, Slg_Nab_Vred_Ul = 1"));
        // The receipt's price and value are wiped as well. Posting had already filled them, and
        // without this a replay that wrote nothing to the line would still pass.
        Sql::izvrsi(db(),
                    QStringLiteral("UPDATE Stv_Ispravka SET Sispr_Pros_Cena = 0, "
                                   "Sispr_Vred_Ul = 0 WHERE Sispr_Id = :i"),
                    {{QStringLiteral("i"), kolicina}});
        Sql::izvrsi(db(),
                    QStringLiteral("UPDATE Stv_Ispravka SET Sispr_Pros_Cena = 0, "
                                   "Sispr_Vred_Izl = 0 WHERE Sispr_Id = :i"),
                    {{QStringLiteral("i"), izlaz}});
        clsKartica k;
        ASSERT_TRUE(k.Rekonstrukcija(obican, artikal, 2026));
        // The column name is joined into the query because a column cannot be bound as a
        // parameter.
        const auto linija = [&](int i, const char* kol) {
            return broj(QStringLiteral("SELECT ") + QLatin1String(kol) +
                            QStringLiteral(" FROM Stv_Ispravka WHERE Sispr_Id = :i"),
                        {{QStringLiteral("i"), i}});
        };
        // The value-only line records the average after its own effect, 80 and not the 100 that
        // held before it.
        EXPECT_NEAR(linija(vrednost, "Sispr_Pros_Cena"), c.prosek, 1e-9);
        EXPECT_NEAR(linija(kolicina, "Sispr_Pros_Cena"), c.prosek, 1e-9);
        // In the first case 5 x 80 = 400, written over the 0 set above.
        EXPECT_NEAR(linija(kolicina, "Sispr_Vred_Ul"), c.kolUl * c.prosek, 1e-9);
        if (izlaz > 0) {
            EXPECT_NEAR(linija(izlaz, "Sispr_Pros_Cena"), c.prosek, 1e-9);
            EXPECT_NEAR(linija(izlaz, "Sispr_Vred_Izl"), c.kolIzl * c.prosek, 1e-9);
        }
        // In the first case the position ends with 15 pieces, 1000 + 400 = 1400 received and 200
        // issued, and (1400 - 200) / 15 is again 80: movements at the average do not shift it.
        EXPECT_NEAR(polje(slg, "Slg_Kol_Ul"), c.kol + c.kolUl, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Kol_Izl"), c.kolIzl, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Ul"), c.nab + c.kolUl * c.prosek, 1e-9);
        // The value-only issue counts with the value it was entered with, the quantity issue with
        // quantity x average, so the two parts are added up differently.
        EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Izl"), c.vredIzl + c.kolIzl * c.prosek, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Pros_Cen"), c.prosek, 1e-9);
    }
}

// The full card: posting order within one journal ordinal, all years with only the first
// opening stock, the order by date, empty zero cells.
TEST_F(KarticaDb, PunaKartica) {
    // Three years with an opening stock in each. The three lines of 2011 with ordinal 5 are
    // inserted in the reverse of the order expected from the card, so the order of insertion
    // cannot pass for the right one.
    pokret({"PS", 1, danKarticaTest(2010, 1, 1), 5, 0, 500});
    pokret({"UR", 2, danKarticaTest(2010, 6, 1), 5, 0, 500});
    pokret({"PS", 1, danKarticaTest(2011, 1, 1), 10, 0, 1000});
    pokret({"IR", 5, danKarticaTest(2011, 3, 1), 0, 2, 0, 200});
    pokret({"ISPR", 5, danKarticaTest(2011, 3, 1), 0, 0, 0, 30});
    pokret({"UR", 5, danKarticaTest(2011, 3, 1), 4, 0, 400});
    pokret({"PS", 1, danKarticaTest(2012, 1, 1), 12, 0, 1170});
    pokret({"IR", 3, danKarticaTest(2012, 2, 1), 0, 1, 0, 100});
    // Posted after the issue with ordinal 3 but dated before it, the one pair on which the order
    // by posting and the order by date disagree.
    pokret({"IR", 4, danKarticaTest(2012, 1, 15), 0, 1, 0, 100});
    struct Slucaj {
        int godina;
        bool poDatumu;
        std::vector<std::pair<const char*, double>> redovi;  // code and running balance
    };
    // Within ordinal 5 the receipt issues nothing and comes first, the correction issues 0 pieces
    // for 30, and the issue of 2 comes last. Over all years the openings of 2011 and 2012 are left
    // out, since they repeat stock already counted: 5 + 5 + 4 - 2 - 1 - 1 = 10.
    const Slucaj slucajevi[] = {
        {2011, false, {{"PS", 10}, {"UR", 14}, {"ISPR", 14}, {"IR", 12}}},
        {0,
         false,
         {{"PS", 5}, {"UR", 10}, {"UR", 14}, {"ISPR", 14}, {"IR", 12}, {"IR", 11}, {"IR", 10}}},
        {2012, false, {{"PS", 12}, {"IR", 11}, {"IR", 10}}},
        {2012, true, {{"PS", 12}, {"IR", 11}, {"IR", 10}}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(testing::Message() << s.godina << (s.poDatumu ? " po datumu" : ""));
        clsKartica k;
        k.NapuniListu(obican, artikal, s.godina, s.poDatumu);
        // Must hold before the loop, which uses the row number as an index into the expected rows.
        ASSERT_EQ(k.rsLista.RecordCount(), int(s.redovi.size()));
        int i = 0;
        for (k.rsLista.MoveFirst(); !k.rsLista.Eof(); k.rsLista.MoveNext(), ++i) {
            EXPECT_EQ(k.rsLista.value(QStringLiteral("Dnev_Dok")).toString(),
                      QLatin1String(s.redovi[i].first))
                << i;
            EXPECT_NEAR(k.rsLista.value(QStringLiteral("Stanje")).toDouble(), s.redovi[i].second,
                        1e-9)
                << i;
            // Red_Br numbers the rows of the card from 1, whatever ordinals the journal gave the
            // movements.
            EXPECT_EQ(k.rsLista.value(QStringLiteral("Red_Br")).toInt(), i + 1);
        }
    }
    // By date the issue dated 15 January comes before the one posted earlier on 1 February.
    clsKartica k;
    // Both orders of 2012 give the same codes and balances in the table above, so only the date of
    // the second row can tell them apart.
    k.NapuniListu(obican, artikal, 2012, true);
    k.rsLista.MoveFirst();
    k.rsLista.MoveNext();
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Datum")).toDateTime().date(), QDate(2012, 1, 15));
    // The value-only row shows empty quantities and its value; the running value goes on.
    k.NapuniListu(obican, artikal, 2011, false);
    k.rsLista.MoveFirst();
    // Two rows on from the first, to the correction that stands third.
    k.rsLista.Move(2);
    EXPECT_TRUE(k.rsLista.value(QStringLiteral("Kol_Ul")).isNull());
    EXPECT_TRUE(k.rsLista.value(QStringLiteral("Kol_Izl")).isNull());
    EXPECT_TRUE(k.rsLista.value(QStringLiteral("Nab_Vred_Ul")).isNull());
    EXPECT_NEAR(k.rsLista.value(QStringLiteral("Nab_Vred_Izl")).toDouble(), 30, 1e-9);
    // 1000 opening plus 400 received less 30 is 1370; the issue of 200 comes only after this row.
    EXPECT_NEAR(k.rsLista.value(QStringLiteral("Nab_Vred")).toDouble(), 1370, 1e-9);
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Dnev_Opis")).toString(),
              QStringLiteral("Proba br. 1"));
    // An article without movements: an empty card for a year and for all years.
    for (int g : {0, 2011}) {
        // A new article for each pass, so no movement of the shared one can appear. The list must
        // be open with no rows, so that callers can read it without a special case.
        k.NapuniListu(obican, roba(QStringLiteral("B%1").arg(g)), g, false);
        EXPECT_TRUE(k.rsLista.IsOpen());
        EXPECT_EQ(k.rsLista.RecordCount(), 0);
    }
}

// The card orders its movements as the engine orders the card view by Dnev_Red_Br, Kol_Izl,
// Nab_Vred_Izl, ID (over all years by year first), Nulls where the engine puts them, whatever
// order they are read in.
TEST_F(KarticaDb, RedosledKaoBaza) {
    // An empty optional becomes a NULL in the column, which must be told apart from a stored 0.
    struct Red {
        int redBr;
        QDateTime datum;
        std::optional<double> kolIzl, nabIzl;
    };
    // The rows cover the ways two movements can tie: the same ordinal with NULL against 0, equal
    // quantities with different values, and two rows alike in everything but the id. All are
    // issues, because opening stocks of later years would drop out of the card over all years.
    const Red redovi[] = {
        {3, danKarticaTest(2011, 5, 1), 2, 20},
        {2, danKarticaTest(2011, 4, 1), std::nullopt, 5},
        {2, danKarticaTest(2011, 4, 1), 1, std::nullopt},
        {2, danKarticaTest(2011, 4, 1), 1, 10},
        {2, danKarticaTest(2011, 4, 1), std::nullopt, std::nullopt},
        {1, danKarticaTest(2012, 1, 1), 0, 0},
        {2, danKarticaTest(2011, 4, 1), 0, 0},
        {1, danKarticaTest(2011, 1, 1), 4, 40},
        {2, danKarticaTest(2011, 4, 1), 1, 10},
    };
    // The line is first inserted with zeros and then updated, since the movement structure holds
    // plain doubles and cannot carry a NULL.
    for (const Red& r : redovi) {
        const int i = pokret({"IR", r.redBr, r.datum});
        Sql::izvrsi(db(),
                    QStringLiteral("UPDATE Kartica_Probe SET Kol_Izl = :k, Nab_Vred_Izl = :n "
                                   "WHERE Kp_Id = :i"),
                    {{QStringLiteral("k"), r.kolIzl ? QVariant(*r.kolIzl) : QVariant()},
                     {QStringLiteral("n"), r.nabIzl ? QVariant(*r.nabIzl) : QVariant()},
                     {QStringLiteral("i"), i}});
    }
    // The expression for the year differs between engines, so it is built for the one the test
    // runs on.
    const QString godina = Dijalekt::godina(Dijalekt::motor(db()), QStringLiteral("Datum"));
    for (const int g : {2011, 0}) {
        SCOPED_TRACE(g);
        // The expected order is asked of the engine and not written down, because engines differ
        // on where NULLs sort: SQLite puts them first, PostgreSQL last in an ascending order.
        std::vector<int> baza;
        RecordSet rs = Sql::upit(
            db(),
            QStringLiteral("SELECT ID FROM Q_Kartica WHERE Zlg_Id = :z AND Rob_Id = :r") +
                (g > 0 ? QStringLiteral(" AND ") + godina + QStringLiteral(" = 2011") : QString()) +
                QStringLiteral(" ORDER BY ") + (g > 0 ? QString() : godina + QStringLiteral(", ")) +
                QStringLiteral("Dnev_Red_Br, Kol_Izl, Nab_Vred_Izl, ID"),
            {{QStringLiteral("z"), obican}, {QStringLiteral("r"), artikal}});
        for (; !rs.Eof(); rs.MoveNext()) baza.push_back(rs.value(0).toInt());
        clsKartica k;
        // The same movements through the class. Its list has to match the query id by id,
        // including the two rows that only the id separates.
        k.NapuniListu(obican, artikal, g, false);
        std::vector<int> kartica;
        for (k.rsLista.MoveFirst(); !k.rsLista.Eof(); k.rsLista.MoveNext())
            kartica.push_back(k.rsLista.value(QStringLiteral("Id")).toInt());
        EXPECT_EQ(kartica, baza);
        // Guards against two empty lists counting as equal: 8 of the 9 movements fall in 2011 and
        // one in 2012.
        EXPECT_EQ(baza.size(), g > 0 ? 8u : 9u);
    }
}

// The warehouse keeper's card holds quantities only; the consignment card reads consignment
// locations.
TEST_F(KarticaDb, KarticaMagacioneraIKomisiona) {
    // The receipt is posted first but dated a month after the issue, so a card by date begins with
    // the issue and goes below zero.
    pokret({"UR", 1, danKarticaTest(2026, 2, 1), 4, 0, 400});
    pokret({"IR", 2, danKarticaTest(2026, 1, 1), 0, 1, 0, 100});
    clsKartica k;
    k.NapuniListuZaMagacionera(obican, artikal, 2026);
    ASSERT_EQ(k.rsLista.RecordCount(), 2);
    k.rsLista.MoveFirst();  // by date
    // This card keeps a plain 0 where the full card leaves the cell empty, which the next check
    // for a value that is not null confirms.
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Kol_Ul")).toDouble(), 0);
    EXPECT_FALSE(k.rsLista.value(QStringLiteral("Kol_Ul")).isNull());
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Stanje")).toDouble(), -1);
    // The movement carries a purchase value of 100, and the keeper's card shows 0 in its place.
    // The document code is blank in the same way.
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Nab_Vred_Izl")).toDouble(), 0);
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Dnev_Dok")).toString(), QString());
    // The issue has ordinal 2 in the journal but shows 1 here, in the first row by date.
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Dnev_Red_Br")).toInt(), 1);

    k.NapuniListuZaKomision(obican, artikal);
    // The location is not marked as consignment yet, so the same movements give an empty list. The
    // update that follows changes only the mark.
    EXPECT_EQ(k.rsLista.RecordCount(), 0);
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zag_Lag SET Zlg_Komision = -1 WHERE Zlg_Id = :z"),
                {{QStringLiteral("z"), obican}});
    k.NapuniListuZaKomision(obican, artikal);
    ASSERT_EQ(k.rsLista.RecordCount(), 2);
    k.rsLista.MoveLast();
    // The description is the movement's text, which already ends in "br. 1", followed by the
    // document number 1 in the same form.
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Opis")).toString(),
              QStringLiteral("Proba br. 1 br. 1"));
    // The running balance on the last row: 4 received less 1 issued.
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Stanje")).toDouble(), 3);
}

// Re-summing a position from its card, and the view of positions that disagree with it.
TEST_F(KarticaDb, SumiranjeITestiranje) {
    // One piece at 1, against a card that will say 1.004 received for 10 and 1 issued for 9.
    const int slg = pozicija(artikal, 1, 1, 0, obican);
    const int druga = roba(QStringLiteral("A2"));
    // An article with stock on its position and no movement at all.
    const int bezKartice = pozicija(druga, 2, 1, 0, obican);
    pokret({"UR", 1, k2026, 1.004, 0, 10});
    pokret({"IR", 2, k2026, 0, 1, 0, 9});
    // Counts the view's rows for the first position only, so that the second one, which also
    // disagrees, does not disturb the result.
    const auto razlike = [&] {
        return id("SELECT COUNT(*) FROM Q_Testiranje_Kartica WHERE Slg_Id = :s",
                  {{QStringLiteral("s"), slg}});
    };
    // The disagreement has to be visible before the re-summing, or its absence afterwards would
    // prove nothing.
    EXPECT_EQ(razlike(), 1);
    clsKartica k;
    k.sumiranje(obican, artikal, 2026);
    // The stored sum keeps the third decimal of the quantity; rounding is applied only when
    // deciding whether there is a balance to divide by.
    EXPECT_NEAR(polje(slg, "Slg_Kol_Ul"), 1.004, 1e-12);
    EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Izl"), 9, 1e-12);
    // Dividing the remaining value of 1 by 0.004 would have given an average of 250 for stock that
    // is practically gone.
    EXPECT_EQ(polje(slg, "Slg_Pros_Cen"), 0);  // a balance of 0.004 rounds to 0
    EXPECT_EQ(razlike(), 0);
    // A position without card rows is found too.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Q_Testiranje_Kartica WHERE Slg_Id = :s",
                 {{QStringLiteral("s"), bezKartice}}),
              1);
    // The whole location re-summed as one position is.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Stv_Lag SET Slg_Kol_Ul = 7, Slg_Pros_Cen = 3"));
    // Both positions were just set to the same wrong numbers. The pass must bring the first back
    // to its card and the second, which has no card rows, to 0.
    clsSLG().SumiranjeLagera(obican, 2026);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Q_Testiranje_Kartica"), 0);
    EXPECT_NEAR(polje(slg, "Slg_Kol_Ul"), 1.004, 1e-12);
    EXPECT_EQ(polje(slg, "Slg_Pros_Cen"), 0);
    EXPECT_EQ(polje(bezKartice, "Slg_Kol_Ul"), 0);
}

// The whole location re-summed from the year's card in one grouped pass: each position gets the
// sums of its article's rows of that year (purchase values summed at 11 decimals), a position
// whose article has rows only in another year or none ends at 0, another location is left alone.
TEST_F(KarticaDb, SumiranjeLageraPoArtiklima) {
    // The second location holds the same article, so a pass that forgot to limit itself to one
    // location would overwrite its position.
    const int drugi = lokacija("Drugi", false);
    const int b = roba(QStringLiteral("B")), c = roba(QStringLiteral("C")),
              d = roba(QStringLiteral("D"));
    struct Red {
        int rob;
        int godina;
        double ku, ki, nu, ni, pu, pi;
    };
    // Article C tests rounding: 0.1 + 0.2 - 0.3 is not exactly 0 in doubles, and dividing one such
    // remainder by another would give a meaningless average. The value 111.088889 has more
    // decimals than money needs, so rounding the purchase sums to cents would show.
    const Red redovi[] = {
        {artikal, 2026, 3.333, 0, 333.27, 0, 499.92, 0},      // 3.333 @ 99.99
        {artikal, 2026, 0, 1.111, 0, 111.088889, 0, 166.64},  // out at the average
        {artikal, 2025, 100, 0, 1000, 0, 0, 0},               // the year before
        {b, 2025, 5, 0, 50.05, 0, 0, 0},
        {c, 2026, 0.1, 0, 0.1, 0, 0.01, 0},
        {c, 2026, 0.2, 0, 0.2, 0, 0.02, 0},
        {c, 2026, 0, 0.3, 0, 0.3, 0, 0.03},
    };
    // These ids are given out here and not by the fixture's counter, which this test does not use.
    int kp = 500;
    // All rows carry the code UR and ordinal 1, even those that issue goods: the sums depend on
    // the location, the article, the year and the amounts.
    for (const Red& r : redovi)
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Kartica_Probe (Kp_Id, Zlg_Id, Rob_Id, Kp_Dok, "
                                   "Kp_Red_Br, Kp_Datum, Kol_Ul, Kol_Izl, Kp_Cena, Nab_Vred_Ul, "
                                   "Nab_Vred_Izl, Prod_Cen, Prod_Vred_Ul, Prod_Vred_Izl) VALUES "
                                   "(:i, :z, :r, 'UR', 1, :d, :ku, :ki, 0, :nu, :ni, 0, :pu, :pi)"),
                    {{QStringLiteral("i"), ++kp},
                     {QStringLiteral("z"), obican},
                     {QStringLiteral("r"), r.rob},
                     {QStringLiteral("d"), danKarticaTest(r.godina, 6, 30)},
                     {QStringLiteral("ku"), r.ku},
                     {QStringLiteral("ki"), r.ki},
                     {QStringLiteral("nu"), r.nu},
                     {QStringLiteral("ni"), r.ni},
                     {QStringLiteral("pu"), r.pu},
                     {QStringLiteral("pi"), r.pi}});
    // The four positions start at 9 pieces at 9, so the zeros and sums expected later can only
    // come from the pass. The fifth is on the other location and must keep its numbers.
    const int pa = pozicija(artikal, 9, 9, 9, obican), pb = pozicija(b, 9, 9, 9, obican),
              pc = pozicija(c, 9, 9, 9, obican), pd = pozicija(d, 9, 9, 9, obican),
              tudja = pozicija(artikal, 7.5, 12.34, 15, drugi);
    clsSLG().SumiranjeLagera(obican, 2026);
    const char* const kolone[] = {"Slg_Kol_Ul",       "Slg_Kol_Izl",      "Slg_Nab_Vred_Ul",
                                  "Slg_Nab_Vred_Izl", "Slg_Prod_Vred_Ul", "Slg_Prod_Vred_Izl",
                                  "Slg_Pros_Cen"};
    struct Ocekivano {
        int slg;
        double v[7];
    };
    // The first position counts only its two rows of 2026: 3.333 - 1.111 = 2.222 pieces for
    // 222.181111, about 99.9915 each. The 100 pieces of 2025 would have raised the receipts to
    // 103.333. Article B has rows only in 2025 and D has none, and both end at 0.
    const Ocekivano ocekivano[] = {
        {pa, {3.333, 1.111, 333.27, 111.088889, 499.92, 166.64, (333.27 - 111.088889) / 2.222}},
        {pb, {0, 0, 0, 0, 0, 0, 0}},
        {pc, {0.3, 0.3, 0.3, 0.3, 0.03, 0.03, 0}},  // a balance of 0 has no average
        {pd, {0, 0, 0, 0, 0, 0, 0}},
        {tudja, {7.5, 0, 7.5 * 12.34, 0, 7.5 * 15, 0, 12.34}},
    };
    // The columns are read in the order of the names above, so the seven expected values of a
    // position must follow it.
    for (const Ocekivano& o : ocekivano)
        for (int k = 0; k < 7; ++k)
            EXPECT_NEAR(polje(o.slg, kolone[k]), o.v[k], 1e-9) << o.slg << " " << kolone[k];
    // Limited to the location that was re-summed. The position on the other one has stock without
    // card rows and would be listed by the view.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Q_Testiranje_Kartica q JOIN Stv_Lag s ON s.Slg_Id = "
                 "q.Slg_Id WHERE s.Zlg_Id = :z",
                 {{QStringLiteral("z"), obican}}),
              0);
}

// The stock check's kept list of disagreeing positions against the view, step by step: postings
// (a card row and its position written together), positions changed by hand, the location's
// latest year moving on and back, a deleted position, another location and another firm. A card
// row written without its position is seen once the card's sources change (the list is then
// read whole).
TEST_F(KarticaDb, ProveraLageraKaoPogled) {
    const int prodavnica = lokacija("Prodavnica", false);
    test::dodajFirmu(db(), 2);
    // A location of firm 2. Its position will be made to disagree, which must not stop the check
    // made for firm 1.
    const int tudji =
        id(QStringLiteral("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                          "Zlg_Aktivan) VALUES (2, 1, 'Tudji', -1) RETURNING Zlg_Id"));
    const int a2 = roba(QStringLiteral("A2")), a3 = roba(QStringLiteral("A3"));
    // Four positions at zero. As they hold nothing, they agree with a card that has no rows for
    // them.
    const int p1 = pozicija(artikal, 0, 0, 0, obican), p2 = pozicija(a2, 0, 0, 0, obican);
    const int p3 = pozicija(a3, 0, 0, 0, prodavnica), pt = pozicija(artikal, 0, 0, 0, tudji);
    int kp = 1000;
    // Writes a card row and leaves the position alone. Called on its own it produces the one state
    // in which the view and the kept list differ.
    const auto red = [&](int zlg, int rob, const QDateTime& d, double ku, double ki, double nu,
                         double ni) {
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Kartica_Probe (Kp_Id, Zlg_Id, Rob_Id, Kp_Dok, "
                                   "Kp_Red_Br, Kp_Datum, Kol_Ul, Kol_Izl, Kp_Cena, Nab_Vred_Ul, "
                                   "Nab_Vred_Izl) VALUES (:i, :z, :r, 'UR', 1, :d, :ku, :ki, 0, "
                                   ":nu, :ni)"),
                    {{QStringLiteral("i"), ++kp},
                     {QStringLiteral("z"), zlg},
                     {QStringLiteral("r"), rob},
                     {QStringLiteral("d"), d},
                     {QStringLiteral("ku"), ku},
                     {QStringLiteral("ki"), ki},
                     {QStringLiteral("nu"), nu},
                     {QStringLiteral("ni"), ni}});
        return kp;
    };
    // Adds to the totals and does not replace them, so a negative amount takes a posting back.
    const auto pozicijom = [&](int zlg, int rob, double ku, double ki, double nu, double ni) {
        Sql::izvrsi(db(),
                    QStringLiteral("UPDATE Stv_Lag SET Slg_Kol_Ul = Slg_Kol_Ul + :ku, Slg_Kol_Izl "
                                   "= Slg_Kol_Izl + :ki, Slg_Nab_Vred_Ul = Slg_Nab_Vred_Ul + :nu, "
                                   "Slg_Nab_Vred_Izl = Slg_Nab_Vred_Izl + :ni WHERE Zlg_Id = :z "
                                   "AND Rob_Id = :r"),
                    {{QStringLiteral("ku"), ku},
                     {QStringLiteral("ki"), ki},
                     {QStringLiteral("nu"), nu},
                     {QStringLiteral("ni"), ni},
                     {QStringLiteral("z"), zlg},
                     {QStringLiteral("r"), rob}});
    };
    // A posting as the application makes it, both records together. It returns the card row's id
    // so that a later step can delete it.
    const auto knjizi = [&](int zlg, int rob, const QDateTime& d, double ku, double ki, double nu,
                            double ni) {
        pozicijom(zlg, rob, ku, ki, nu, ni);
        return red(zlg, rob, d, ku, ki, nu, ni);
    };
    // Changes one position through an expression such as "Slg_Kol_Ul = 5", with no card row behind
    // it.
    const auto rucno = [&](int slg, const char* izraz) {
        Sql::izvrsi(db(),
                    QStringLiteral("UPDATE Stv_Lag SET ") + QLatin1String(izraz) +
                        QStringLiteral(" WHERE Slg_Id = :s"),
                    {{QStringLiteral("s"), slg}});
    };
    // Reads the view or the kept list, whichever is named, as they share the columns used here.
    // Only locations of firm 1 are taken, and sorting by id makes the result comparable with the
    // literal lists.
    const auto spisak = [&](const char* tabela) {
        std::vector<int> r;
        for (RecordSet rs =
                 Sql::upit(db(), QStringLiteral("SELECT q.Slg_Id FROM ") + QLatin1String(tabela) +
                                     QStringLiteral(" q JOIN Zag_Lag z ON z.Zlg_Id = "
                                                    "q.Zlg_Id WHERE z.Kom_Id = 1 "
                                                    "ORDER BY q.Slg_Id"));
             !rs.Eof(); rs.MoveNext())
            r.push_back(rs.value(0).toInt());
        return r;
    };
    // One row in this year makes 2027 the latest year of its location. The first position then
    // holds 4.333 received against a card of 1, and the second holds stock against a card of
    // nothing, so both disagree. The shop has no row in 2027 and stays in agreement.
    const QDateTime d2027 = danKarticaTest(2027, 1, 10);
    // Set by the step that opens 2027 and used by the next one to delete the row, so the steps
    // depend on their order.
    int novi = 0;
    // The code ZZZ is not among the fixture's, so TearDown would not remove it. This runs when the
    // test body ends, before TearDown renews the card and drops the table that the source reads.
    struct Odjava {
        ~Odjava() { IzvoriKartice::odjavi(QStringLiteral("ZZZ")); }
    } odjava;
    // pogled: the view's positions; lista: the kept list's, where it differs.
    const struct {
        const char* korak;
        std::function<void()> radnja;
        std::vector<int> pogled;
        // A plain {} here is an empty optional and means the same positions as the view. An
        // expected empty list, where the view has one, must be written out as std::vector<int>{}.
        std::optional<std::vector<int>> lista;
    } koraci[] = {
        {"pozicije bez kartice", [] {}, {}, {}},
        {"knjizenja",
         [&] {
             knjizi(obican, artikal, k2026, 3.333, 0, 333.27, 0);
             knjizi(obican, a2, k2026, 10, 1.5, 999.9, 149.99);
             knjizi(prodavnica, a3, k2026, 2, 0, 199.98, 0);
         },
         {},
         {}},
        {"pozicija rucno", [&] { rucno(p2, "Slg_Kol_Izl = Slg_Kol_Izl + 0.01"); }, {p2}, {}},
        {"vrednost do pola pare",
         [&] { rucno(p1, "Slg_Nab_Vred_Ul = Slg_Nab_Vred_Ul + 0.004"); },
         {p2},
         {}},
        {"druga firma", [&] { rucno(pt, "Slg_Kol_Ul = 5"); }, {p2}, {}},
        {"nova godina lokacije",
         [&] { novi = knjizi(obican, artikal, d2027, 1, 0, 99.99, 0); },
         {p1, p2},
         {}},
        {"godina nazad",
         [&] {
             // Deleting the only row of 2027 returns the location to 2026. The position gives back
             // the same 1 piece and 99.99 next, so the first position agrees again while the
             // second still has its extra 0.01.
             Sql::izvrsi(db(), QStringLiteral("DELETE FROM Kartica_Probe WHERE Kp_Id = :i"),
                         {{QStringLiteral("i"), novi}});
             pozicijom(obican, artikal, -1, 0, -99.99, 0);
         },
         {p2},
         {}},
        {"ispravljeno rucno", [&] { rucno(p2, "Slg_Kol_Izl = Slg_Kol_Izl - 0.01"); }, {}, {}},
        {"druga lokacija", [&] { rucno(p3, "Slg_Nab_Vred_Izl = 0.01"); }, {p3}, {}},
        {"obrisana pozicija",
         [&] {
             // The position is deleted while it is on the list, and its entry has to go with it.
             Sql::izvrsi(db(), QStringLiteral("DELETE FROM Stv_Lag WHERE Slg_Id = :s"),
                         {{QStringLiteral("s"), p3}});
         },
         {},
         {}},
        {"kartica bez pozicije",
         [&] { red(obican, a2, k2026, 1, 0, 99.99, 0); },
         {p2},
         std::vector<int>{}},
        {"drugi izvori kartice",
         [&] {
             Zamene zamene;
             // No line carries the code ZZZ, so the new source adds no rows. What changes is the
             // set of sources, and that alone must make the check find the second position, left
             // out of step by the step before.
             IzvoriKartice::registruj(
                 QStringLiteral("ZZZ"),
                 {.upit = QStringLiteral(
                      "SELECT Zlg_Id, NULL AS Mag_Id, Rob_Id, Kp_Id AS ID, Kp_Dok AS Dnev_Dok, "
                      "Kp_Red_Br AS Dnev_Red_Br, Kp_Dok AS Dnev_Opis, NULL AS Dok_Id, NULL AS "
                      "Pl_Id, Kp_Datum AS Datum, Kp_Dok AS Br_Dok, Kol_Ul, Kol_Izl, Kp_Cena AS "
                      "Pros_cen, Nab_Vred_Ul, Nab_Vred_Izl, Prod_Cen, Prod_Vred_Ul, "
                      "Prod_Vred_Izl FROM Kartica_Probe WHERE Kp_Dok = 'ZZZ'")});
             IzvoriKartice::obnovi(db());
         },
         {p2},
         {}},
    };
    // The check depends on this session setting, which is switched off again at the end so that it
    // does not reach other tests.
    sesija().blnProveravatiLager = true;
    for (const auto& k : koraci) {
        k.radnja();
        const std::vector<int> lista = k.lista.value_or(k.pogled);
        // The check runs before the two tables are read, so the lists compared below are as it
        // leaves them. Its result must be true exactly when the kept list for firm 1 is empty.
        EXPECT_EQ(modLager::ProveriLagerIKarticu(QStringLiteral("PRI"), 1), lista.empty())
            << k.korak;
        EXPECT_EQ(spisak("Q_Testiranje_Kartica"), k.pogled) << k.korak;
        EXPECT_EQ(spisak("Stv_Lag_Neslaganje"), lista) << k.korak;
        // The count is asked for firm 1 alone, so the position of firm 2 with its 5 pieces is not
        // in it.
        EXPECT_EQ(ProveraLagera::brojNeslaganja(db(), 1), int(lista.size())) << k.korak;
    }
    sesija().blnProveravatiLager = false;
}

// The control lists: the thresholds of each check, and a position without card rows is found by
// the card checks too.
TEST_F(KarticaDb, KontrolneListe) {
    // Each case departs from the card in one respect, with vrste naming the checks, numbered 1 to
    // 5, that should notice.
    struct Slucaj {
        const char* opis;
        double kolUl, nabUl, prodUl, prodCen, prosCen;  // the position (nothing issued)
        std::vector<int> vrste;                         // the checks that list it
    };
    // The card: 10 received for a purchase value of 100 and a selling value of 200.
    const Slucaj slucajevi[] = {
        {"slaze se", 10, 100, 200, 20, 10, {}},
        {"kolicina u granici", 10.5, 100.5, 200.5, 200.5 / 10.5, 100.5 / 10.5, {}},
        {"kolicina preko granice", 10.51, 100, 200, 200 / 10.51, 100 / 10.51, {1}},
        {"nabavna vrednost preko granice", 10, 100.56, 200, 20, 10.056, {2}},
        {"prodajna vrednost preko granice", 10, 100, 199.44, 19.944, 10, {3}},
        {"prodajna cena", 10, 100, 200, 20.001, 10, {4}},
        {"prosecna cena", 10, 100, 200, 20, 10.001, {5}},
    };
    // Differences of exactly 0.5 in quantity and values pass, while 10.51 pieces, 100.56 or 199.44
    // do not. The two prices are tested far more tightly: 20.001 against 20 is reported. Where a
    // quantity or value is changed, the stored prices are recalculated from it, as in 200 / 10.51,
    // so that the price checks stay silent.
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Kartica_Probe"));
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Stv_Lag"));
        pokret({"UR", 1, k2026, 10, 0, 100, 0, 20, 200});
        // Written directly and not through the fixture's helper, which derives the values from
        // quantity x price; here all five numbers have to be chosen independently.
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                                   "Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
                                   "Slg_Prod_Vred_Izl, Slg_Prod_Cen, Slg_Pros_Cen) VALUES (:z, "
                                   ":r, :ku, 0, :nu, 0, :pu, 0, :pc, :ps)"),
                    {{QStringLiteral("z"), obican},
                     {QStringLiteral("r"), artikal},
                     {QStringLiteral("ku"), s.kolUl},
                     {QStringLiteral("nu"), s.nabUl},
                     {QStringLiteral("pu"), s.prodUl},
                     {QStringLiteral("pc"), s.prodCen},
                     {QStringLiteral("ps"), s.prosCen}});
        // One check at a time, with a new list for each, so a position reported by one cannot be
        // mistaken for a find of another.
        for (int v = 1; v <= 5; ++v) {
            clsSLG slg;
            slg.NapuniListuZaKontrolu(obican, 2026, v == 1, v == 2, v == 3, v == 4, v == 5);
            const bool ocekivano = std::find(s.vrste.begin(), s.vrste.end(), v) != s.vrste.end();
            EXPECT_EQ(slg.rsLista.RecordCount(), ocekivano ? 1 : 0) << "provera " << v;
        }
    }
    // Without card rows the quantity check finds the position too.
    Sql::izvrsi(db(), QStringLiteral("DELETE FROM Kartica_Probe"));
    clsSLG slg;
    // The position is the one left by the last case, 10 pieces, now compared with no card at all.
    slg.NapuniListuZaKontrolu(obican, 2026, true, false, false, false, false);
    EXPECT_EQ(slg.rsLista.RecordCount(), 1);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The storekeeper's list: the period's rows per article, the balance before a period that
// does not start on 1 January as Donos, the highest average of the period's rows, and the
// caller's conditions on the tables and on the list's own columns.
TEST_F(KarticaDb, ListaZaMagacin) {
    // The movements carry quantities only. Their purchase values stay 0, which is why the list's
    // NabVred is expected to be 0 in all periods.
    const int ps = pokret({"PS", 1, danKarticaTest(2026, 1, 1), 10});
    const int ur = pokret({"UR", 2, danKarticaTest(2026, 2, 10), 5});
    const int ir1 = pokret({"IR", 3, danKarticaTest(2026, 3, 5), 0, 4});
    const int ir2 = pokret({"IR", 4, danKarticaTest(2026, 4, 1), 0, 1});
    // The prices are set by hand and do not rise in posting order, so the highest one in a period
    // is not simply the last.
    for (const auto& [i, c] :
         std::vector<std::pair<int, double>>{{ps, 10}, {ur, 12}, {ir1, 11}, {ir2, 11.5}})
        Sql::izvrsi(db(), QStringLiteral("UPDATE Kartica_Probe SET Kp_Cena = :c WHERE Kp_Id = :i"),
                    {{QStringLiteral("c"), c}, {QStringLiteral("i"), i}});
    struct Slucaj {
        const char* opis;
        QDateTime od, doDana;
        // The first goes to conditions on the tables behind the list, the second to conditions on
        // the columns the finished list has, such as Stanje.
        UslovSLG uslov, having;
        // Cases that expect no rows stop here and leave the remaining numbers at 0, as they are
        // not compared.
        int redova;
        double donos, ulaz, izlaz, stanje, prosek;
    };
    // The whole year counts the opening stock of 10 as a receipt, so 15 - 5 = 10 with nothing
    // carried over. March carries 10 + 5 = 15, issues 4 and shows 11, with the average 11 of its
    // single row and not the 12 of February. The period to 5 March must include the issue made on
    // that day. A balance of 10 does not satisfy "greater than 10".
    const Slucaj slucajevi[] = {
        {"cela godina",
         danKarticaTest(2026, 1, 1),
         danKarticaTest(2026, 12, 31),
         {},
         {},
         1,
         0,
         15,
         5,
         10,
         12},
        {"mart sa donosom",
         danKarticaTest(2026, 3, 1),
         danKarticaTest(2026, 3, 31),
         {},
         {},
         1,
         15,
         0,
         4,
         11,
         11},
        {"poslednji dan ukljucen",
         danKarticaTest(2026, 2, 1),
         danKarticaTest(2026, 3, 5),
         {},
         {},
         1,
         10,
         5,
         4,
         11,
         12},
        {"uslov na robi",
         danKarticaTest(2026, 3, 1),
         danKarticaTest(2026, 3, 31),
         UslovSLG().i(QStringLiteral("Roba.Rob_Sifra"), QStringLiteral("B1")),
         {},
         0},
        {"uslov na listi",
         danKarticaTest(2026, 1, 1),
         danKarticaTest(2026, 12, 31),
         {},
         UslovSLG().i(QStringLiteral("Stanje"), UslovSLG::Op::Vece, 10),
         0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        clsSLG slg;
        slg.NapuniListuZaMagacin(obican, c.od, c.doDana, c.uslov, c.having);
        // Must stop the case on a wrong count, since the values below are read from the current
        // row.
        ASSERT_EQ(slg.rsLista.RecordCount(), c.redova);
        if (c.redova == 0) continue;
        const RecordSet& rs = slg.rsLista;
        EXPECT_EQ(rs.value(QStringLiteral("Rob_Id")).toInt(), artikal);
        EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("Donos")).toDouble(), c.donos);
        EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("Slg_Kol_Ul")).toDouble(), c.ulaz);
        EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("Slg_Kol_Izl")).toDouble(), c.izlaz);
        EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("Stanje")).toDouble(), c.stanje);
        EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("Slg_Pros_Cen")).toDouble(), c.prosek);
        EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("NabVred")).toDouble(), 0);
    }
    // A column outside the list's own fails the call (no error handling of its own).
    clsSLG slg;
    // The name given is an expression and not a column. The call has to throw before a list is
    // produced, and the caller receives that exception.
    EXPECT_ANY_THROW(slg.NapuniListuZaMagacin(obican, danKarticaTest(2026, 1, 1),
                                              danKarticaTest(2026, 12, 31), {},
                                              UslovSLG().i(QStringLiteral("1 = 1 OR Rob_Id"), 0)));
}

// Positions as of a period from the card: the four variants, the average when receipts equal
// issues, carry-over from March, the planned price and the caller's conditions.
TEST_F(KarticaDb, ListaNaDan) {
    // Two prices on the article that differ from any price stored with a position, so each
    // expected selling price shows which source it came from.
    Sql::izvrsi(
        db(),
        QStringLiteral("UPDATE Roba SET Rob_Cena = 50, Rob_Planska_Cena = 9 WHERE Rob_Id = :r"),
        {{QStringLiteral("r"), artikal}});
    // The wholesale position stores a selling price of 20, which must not appear: 50 from the
    // article is expected there. The shop's stored 30 is expected for the shop.
    pozicija(artikal, 15, 12, 20, obican);
    const int naMalo = pozicija(artikal, 0, 12, 30);
    // The wholesale warehouse: 10 for 100, 10 for 140, 5 issued for 60.
    pokret({"PS", 1, danKarticaTest(2026, 1, 1), 10, 0, 100});
    // With the opening this makes 20 pieces for 240, and after the issue 15 for 180, an average of
    // 12.
    pokret({"UR", 2, danKarticaTest(2026, 2, 10), 10, 0, 140});
    pokret({"IR", 3, danKarticaTest(2026, 3, 5), 0, 5, 0, 60});
    // The shop: 4 received for 48 and issued for 50 in March, at selling values 120 and 130.
    pokret({"UR", 4, danKarticaTest(2026, 3, 10), 4, 0, 48, 0, 30, 120}, lager);
    // Issued for 2 more than was received, so the shop ends with no pieces and a purchase value of
    // -2, which tests a balance that cannot be divided.
    pokret({"IR", 5, danKarticaTest(2026, 3, 20), 0, 4, 0, 50, 30, 0, 130}, lager);
    // The expected columns of the one row a case gives, in the order in which they are compared
    // below.
    struct Red {
        double kolUl, kolIzl, stanje, pros, nabUl, nabVred, prodCen, prodUl, prodIzl, donos,
            donosNab;
    };
    // An empty list of rows means that the list itself must be empty, which is different from a
    // row of zeros.
    struct Slucaj {
        const char* opis;
        int zlgId;
        QDateTime od, doDana;
        bool zbirno, donos, planska;
        UslovSLG uslov, having;
        std::vector<Red> redovi;
    };
    const QDateTime jan = danKarticaTest(2026, 1, 1), dec = danKarticaTest(2026, 12, 31);
    const QDateTime mart = danKarticaTest(2026, 3, 1), krajMarta = danKarticaTest(2026, 3, 31);
    // A condition on the card's own column. It removes movements before they are summed, so only
    // the receipt of 10 for 140 remains and the average becomes 14.
    const UslovSLG samoUR = UslovSLG().i(QStringLiteral("Kartica.Dnev_Dok"), QStringLiteral("UR"));
    // At equal receipts and issues the average falls back to that of the receipts, 48 / 4 = 12.
    // The planned price of 9 replaces both prices in the shop, 4 x 9 = 36, but changes nothing in
    // the wholesale warehouse. With carry-over, April still lists the shop because of its
    // remaining -2. The summed row joins both locations: 240 + 48 - 60 - 50 = 178 over 15 pieces.
    const Slucaj slucajevi[] = {
        {"veleprodaja, godina",
         obican,
         jan,
         dec,
         false,
         false,
         false,
         {},
         {},
         {{20, 5, 15, 12, 240, 180, 50, 1000, 250, 0, 0}}},
        {"veleprodaja, mart sa donosom",
         obican,
         mart,
         krajMarta,
         false,
         true,
         false,
         {},
         {},
         {{0, 5, 15, 12, 0, 180, 50, 0, 250, 20, 240}}},
        {"planska cena ne vazi u veleprodaji",
         obican,
         jan,
         dec,
         false,
         false,
         true,
         {},
         {},
         {{20, 5, 15, 12, 240, 180, 50, 1000, 250, 0, 0}}},
        {"samo prijemi",
         obican,
         jan,
         dec,
         false,
         false,
         false,
         samoUR,
         {},
         {{10, 0, 10, 14, 140, 140, 50, 500, 0, 0, 0}}},
        {"prodavnica, ulaz jednak izlazu",
         lager,
         mart,
         krajMarta,
         false,
         false,
         false,
         {},
         {},
         {{4, 4, 0, 12, 48, -2, 30, 120, 130, 0, 0}}},
        {"prodavnica, planska cena",
         lager,
         mart,
         krajMarta,
         false,
         false,
         true,
         {},
         {},
         {{4, 4, 0, 9, 36, 0, 9, 36, 36, 0, 0}}},
        {"prodavnica bez prometa u aprilu",
         lager,
         danKarticaTest(2026, 4, 1),
         danKarticaTest(2026, 4, 30),
         false,
         false,
         false,
         {},
         {},
         {}},
        {"prodavnica u aprilu sa donosom",
         lager,
         danKarticaTest(2026, 4, 1),
         danKarticaTest(2026, 4, 30),
         false,
         true,
         false,
         {},
         {},
         {{0, 0, 0, 0, 0, -2, 30, 0, 0, 0, -2}}},
        {"zbirno",
         0,
         jan,
         dec,
         true,
         false,
         false,
         {},
         {},
         {{24, 9, 15, 178.0 / 15, 288, 178, 50, 120, 130, 0, 0}}},
        {"uslov na listi",
         obican,
         jan,
         dec,
         false,
         false,
         false,
         {},
         UslovSLG().i(QStringLiteral("Stanje"), UslovSLG::Op::Vece, 100),
         {}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        clsSLG slg;
        // The two false arguments after zbirno stay off in all these cases; the last loop of the
        // test turns them on.
        slg.NapuniListuNaDan(c.zlgId, 0, c.od, c.doDana, c.uslov, c.having, c.zbirno, false, false,
                             c.donos, c.planska);
        const RecordSet& rs = slg.rsLista;
        ASSERT_EQ(rs.RecordCount(), int(c.redovi.size()));
        if (c.redovi.empty()) continue;
        const Red& r = c.redovi[0];
        // The record set stands on its first row after filling, so the values can be read without
        // moving to it.
        const auto v = [&](const char* k) { return rs.value(QLatin1String(k)).toDouble(); };
        EXPECT_DOUBLE_EQ(v("Slg_Kol_Ul"), r.kolUl);
        EXPECT_DOUBLE_EQ(v("Slg_Kol_Izl"), r.kolIzl);
        EXPECT_DOUBLE_EQ(v("Stanje"), r.stanje);
        EXPECT_NEAR(v("Slg_Pros_Cen"), r.pros, 1e-9);
        EXPECT_DOUBLE_EQ(v("Slg_Nab_Vred_Ul"), r.nabUl);
        EXPECT_DOUBLE_EQ(v("NabVred"), r.nabVred);
        EXPECT_DOUBLE_EQ(v("Slg_Prod_Cen"), r.prodCen);
        EXPECT_DOUBLE_EQ(v("Slg_Prod_Vred_Ul"), r.prodUl);
        EXPECT_DOUBLE_EQ(v("Slg_Prod_Vred_Izl"), r.prodIzl);
        EXPECT_DOUBLE_EQ(v("Donos"), r.donos);
        EXPECT_DOUBLE_EQ(v("Donos_Nab_Vred"), r.donosNab);
        // The id of the stored position is given only for the shop; the wholesale warehouse and
        // the summed list return 0 in that column.
        EXPECT_EQ(rs.value(QStringLiteral("Slg_Id")).toInt(), c.zlgId == lager ? naMalo : 0);
    }
    // Every position of every location: one row per location with its name and its rule for
    // the selling price.
    clsSLG slg;
    // Location 0 without the summing flag, which is left at its default, keeps the locations apart
    // in place of adding them up.
    slg.NapuniListuNaDan(0, 0, jan, dec);
    ASSERT_EQ(slg.rsLista.RecordCount(), 2);
    // Collected by location, so the check does not depend on the order of the rows.
    std::map<int, double> cene;
    for (slg.rsLista.MoveFirst(); !slg.rsLista.Eof(); slg.rsLista.MoveNext()) {
        EXPECT_FALSE(slg.rsLista.value(QStringLiteral("Zlg_Naziv")).toString().isEmpty());
        cene[slg.rsLista.value(QStringLiteral("Zlg_Id")).toInt()] =
            slg.rsLista.value(QStringLiteral("Slg_Prod_Cen")).toDouble();
    }
    EXPECT_EQ(cene, (std::map<int, double>{{obican, 50}, {lager, 30}}));
    // Every flag at once: the external documents' card with unposted invoices (the fixture's
    // codes are not external: a location's positions are listed without movements, the summed
    // list is empty), open orders, carry-over and the planned price.
    for (const int zlg : {obican, lager, 0}) {
        slg.NapuniListuNaDan(zlg, 0, jan, dec, {}, {}, zlg == 0, true, true, true, true, true);
        ASSERT_EQ(slg.rsLista.RecordCount(), zlg == 0 ? 0 : 1) << zlg;
        if (zlg != 0) {
            EXPECT_DOUBLE_EQ(slg.rsLista.value(QStringLiteral("Slg_Kol_Ul")).toDouble(), 0);
        }
        slg.NapuniListuNaDan(zlg, 0, jan, dec, {}, {}, zlg == 0, true, true, true, true, false);
        EXPECT_GT(slg.rsLista.RecordCount(), 0) << zlg;
        // The test enters no orders, so even with the orders included the available quantity
        // equals the balance.
        EXPECT_DOUBLE_EQ(slg.rsLista.value(QStringLiteral("Raspolozivo")).toDouble(),
                         slg.rsLista.value(QStringLiteral("Stanje")).toDouble());
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// The stored positions: the selling columns from the article's price on a wholesale location
// not kept at selling price and over every location, the summed list per article, and open
// customer orders.
TEST_F(KarticaDb, ListaPozicija) {
    Sql::izvrsi(db(), QStringLiteral("UPDATE Roba SET Rob_Cena = 50 WHERE Rob_Id = :r"),
                {{QStringLiteral("r"), artikal}});
    // A position with a stored selling price of 20 that the list must not use: the location is
    // wholesale and takes 50 from the article.
    const int naVeliko = pozicija(artikal, 10, 10, 20, obican);
    const int naMalo = pozicija(artikal, 4, 12, 30);
    {
        Zamene zamene;
        // A source with a single open order of 3 pieces for no particular location and no dates.
        // The casts give the NULL columns a type. The order is expected in full on each listed
        // row, so it appears at both locations.
        Rezervacije::registruj(
            {Rezervacije::Vrsta::Porudzbine, QStringLiteral("test"),
             QStringLiteral("SELECT CAST(NULL AS INTEGER) AS Zlg_Id, ") + QString::number(artikal) +
                 QStringLiteral(" AS Rob_Id, CAST(NULL AS TIMESTAMP) AS Datum, CAST(NULL AS "
                                "TIMESTAMP) AS Vazi_Do, 3 AS Kolicina")});
    }
    struct Red {
        int slgId;
        double kolUl, stanje, nabVred, prosCen, prodCen, prodUl, prodVred;
    };
    struct Slucaj {
        const char* opis;
        int zlgId;
        bool zbirno;
        std::vector<Red> redovi;
    };
    // In the wholesale row 10 x 50 = 500, in the shop 4 x 30 = 120. The summed row adds the
    // values, 100 + 48 = 148, but its average is the plain mean of the two positions, (10 + 12) /
    // 2 = 11, and not 148 / 14. Its selling value uses the article's price, 14 x 50 = 700. The
    // zeros for all locations are not compared.
    const Slucaj slucajevi[] = {
        {"veleprodaja po ceni robe", obican, false, {{naVeliko, 10, 10, 100, 10, 50, 500, 500}}},
        {"po prodajnim cenama", lager, false, {{naMalo, 4, 4, 48, 12, 30, 120, 120}}},
        {"svi lageri",
         0,
         false,
         // By code, then by location: the shop was made first.
         {{naMalo, 0, 0, 0, 0, 0, 0, 0}, {naVeliko, 0, 0, 0, 0, 0, 0, 0}}},
        {"zbirno", 0, true, {{0, 14, 14, 148, 11, 50, 700, 700}}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        clsSLG slg;
        slg.NapuniListu(c.zlgId, {}, c.zbirno, true);
        RecordSet& rs = slg.rsLista;
        ASSERT_EQ(rs.RecordCount(), int(c.redovi.size()));
        // The list is walked in step with the expected rows, so the order of its rows is checked
        // as well.
        for (const Red& r : c.redovi) {
            EXPECT_EQ(rs.value(QStringLiteral("Slg_Id")).toInt(), r.slgId);
            EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("Poruceno")).toDouble(), 3);
            if (c.zlgId == 0 && !c.zbirno) {
                // Every location: the article's price, and the location's name.
                EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("Slg_Prod_Cen")).toDouble(), 50);
                EXPECT_FALSE(rs.value(QStringLiteral("Zlg_Naziv")).toString().isEmpty());
                // Has to come before the continue, or the next expected row would be compared with
                // the same record.
                rs.MoveNext();
                continue;
            }
            EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("Slg_Kol_Ul")).toDouble(), r.kolUl);
            EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("Stanje")).toDouble(), r.stanje);
            // What is available is the balance less the 3 ordered, for example 10 - 3 = 7 in the
            // wholesale warehouse.
            EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("Raspolozivo")).toDouble(), r.stanje - 3);
            EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("NabVred")).toDouble(), r.nabVred);
            EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("Slg_Pros_Cen")).toDouble(), r.prosCen);
            EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("Slg_Prod_Cen")).toDouble(), r.prodCen);
            EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("Slg_Prod_Vred_Ul")).toDouble(), r.prodUl);
            EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("ProdVred")).toDouble(), r.prodVred);
            rs.MoveNext();
        }
    }
    clsSLG slg;
    slg.NapuniListu(0, UslovSLG().i(QStringLiteral("Roba.Rob_Sifra"), QStringLiteral("B1")));
    EXPECT_EQ(slg.rsLista.RecordCount(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
    // The fixture puts back only the card's sources. This one would stay registered and add its 3
    // pieces to the lists of later tests.
    Rezervacije::odjavi(Rezervacije::Vrsta::Porudzbine, QStringLiteral("test"));
}

// Balances and summaries the card answers: on a date, before a posting, per day, per
// location, the year's financial totals with the opening stock, the totals and the selling
// price of a movement.
TEST_F(KarticaDb, StanjaISumeKartice) {
    // Moves the shop behind the warehouse, whose ordinal is 2, so that the list over all locations
    // has a known order.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zag_Lag SET Zlg_Red_Br = 9 WHERE Zlg_Id = :z"),
                {{QStringLiteral("z"), lager}});
    pozicija(artikal, 0, 0, 0, obican);
    pozicija(artikal, 0, 0, 0);  // the shop holds a position without movements
    // Two of the movements share 10 February, and the last one has no selling price; the daily
    // summary and the price look-up below depend on these.
    pokret({"PS", 1, danKarticaTest(2026, 1, 1), 10, 0, 100, 0, 20});
    pokret({"UR", 2, danKarticaTest(2026, 2, 10), 5, 0, 60, 0, 22});
    pokret({"IR", 3, danKarticaTest(2026, 2, 10), 0, 4, 0, 44, 25});
    pokret({"IR", 4, danKarticaTest(2026, 3, 1), 0, 1, 0, 11});
    clsSLG slg;
    // A nonzero redBr asks for the balance before that ordinal; with 0 the balance on the date is
    // asked for.
    struct Stanje {
        QDateTime doDana;
        int redBr;
        double stanje;
    };
    // The day itself counts: on 9 February there are 10, on the 10th 10 + 5 - 4 = 11. The ordinal
    // does not: before posting 3 the balance is 10 + 5 = 15, before the first it is 0, and an
    // ordinal past the last gives the final 10.
    for (const Stanje& c :
         {Stanje{danKarticaTest(2025, 12, 31), 0, 0}, Stanje{danKarticaTest(2026, 2, 9), 0, 10},
          Stanje{danKarticaTest(2026, 2, 10), 0, 11}, Stanje{danKarticaTest(2026, 12, 31), 0, 10},
          Stanje{{}, 1, 0}, Stanje{{}, 3, 15}, Stanje{{}, 99, 10}}) {
        SCOPED_TRACE(c.redBr);
        EXPECT_DOUBLE_EQ(c.redBr ? slg.DajStanjeRobePreOtpreme(obican, artikal, c.redBr)
                                 : slg.DajStanjeRobeNaDan(obican, artikal, c.doDana),
                         c.stanje);
    }

    // The receipt and the issue of 10 February fall into one row, and the issue of 1 March lies
    // after the end date. Days without movements give no row.
    slg.NapuniDinamikuLagera(obican, artikal, danKarticaTest(2026, 2, 28));
    QStringList dani;
    for (slg.rsLista.MoveFirst(); !slg.rsLista.Eof(); slg.rsLista.MoveNext())
        dani << QStringLiteral("%1.%2:%3/%4")
                    .arg(slg.rsLista.value(QStringLiteral("Dan")).toInt())
                    .arg(slg.rsLista.value(QStringLiteral("Mesec")).toInt())
                    .arg(slg.rsLista.value(QStringLiteral("Kol_Ul")).toDouble())
                    .arg(slg.rsLista.value(QStringLiteral("Kol_Izl")).toDouble());
    EXPECT_EQ(dani, (QStringList{QStringLiteral("1.1:10/0"), QStringLiteral("10.2:5/4")}));

    slg.NapuniListuPoSvimLagerima(artikal, danKarticaTest(2026, 12, 31));
    ASSERT_EQ(slg.rsLista.RecordCount(), 2);
    slg.rsLista.MoveFirst();
    EXPECT_EQ(slg.rsLista.value(QStringLiteral("Zlg_Id")).toInt(), obican);
    EXPECT_DOUBLE_EQ(slg.rsLista.value(QStringLiteral("Stanje")).toDouble(), 10);
    slg.rsLista.MoveNext();
    // The shop is listed although nothing moved there, and its balance is NULL and not 0.
    EXPECT_TRUE(slg.rsLista.value(QStringLiteral("Stanje")).isNull());

    // The clock stands in 2026: the year's totals with its opening stock.
    slg.NapuniListuZaFinansijsko(obican);
    ASSERT_EQ(slg.rsLista.RecordCount(), 1);
    // Takes the list by reference, so after each refill below it reads the new result.
    const auto v = [&](const char* k) { return slg.rsLista.value(QLatin1String(k)).toDouble(); };
    // The year's totals include the opening stock, 100 + 60 = 160, and the opening is also given
    // separately as 100. The issues are 44 + 11 = 55.
    EXPECT_DOUBLE_EQ(v("UP_Duguje"), 160);
    EXPECT_DOUBLE_EQ(v("UP_Potrazuje"), 55);
    EXPECT_DOUBLE_EQ(v("UP_Duguje_Kol"), 15);
    EXPECT_DOUBLE_EQ(v("UP_Potrazuje_Kol"), 5);
    EXPECT_DOUBLE_EQ(v("PS_Duguje"), 100);
    EXPECT_DOUBLE_EQ(v("PS_Duguje_Kol"), 10);
    // The remaining value is 160 - 55 = 105, and a strict comparison with 105 leaves nothing.
    slg.NapuniListuZaFinansijsko(obican, {},
                                 UslovSLG().i(QStringLiteral("NabVred"), UslovSLG::Op::Vece, 105));
    EXPECT_EQ(slg.rsLista.RecordCount(), 0);
    // Only the opening stock is dated before 1 February, so the condition must cut the movements
    // before they are summed.
    slg.NapuniListuZaFinansijsko(obican,
                                 UslovSLG().i(QStringLiteral("Kartica.Datum"), UslovSLG::Op::Manje,
                                              danKarticaTest(2026, 2, 1)));
    EXPECT_DOUBLE_EQ(v("UP_Duguje"), 100);

    // The totals read, one location with a condition or every location.
    const UslovSLG nijedan = UslovSLG().i(QStringLiteral("Roba.Rob_Sifra"), QStringLiteral("B1"));
    // A condition that no article meets: the totals then come from no rows, and reading them must
    // not throw.
    EXPECT_NO_THROW(slg.Postavi_rsSume(obican, nijedan));
    EXPECT_NO_THROW(slg.Postavi_rsSume(0, nijedan));
    slg.Unisti_rsSume();
    // The look-up works on prices read in advance. Without them it answers 0 and does not go to
    // the database.
    EXPECT_DOUBLE_EQ(slg.DajProdajnuCenu(obican, artikal, 2), 0);  // not read yet
    slg.Postavi_rsProdCene(obican);
    EXPECT_DOUBLE_EQ(slg.DajProdajnuCenu(obican, artikal, 2), 22);
    // An ordinal whose movement has no price and an ordinal that does not exist give the same 0,
    // so callers cannot tell the two apart.
    EXPECT_DOUBLE_EQ(slg.DajProdajnuCenu(obican, artikal, 4), 0);  // no selling price
    EXPECT_DOUBLE_EQ(slg.DajProdajnuCenu(obican, artikal, 7), 0);  // no such movement
    slg.Unisti_rsProdCene();
    // After the prices are released the answer returns to 0, which shows that nothing of the
    // earlier reading is kept.
    EXPECT_DOUBLE_EQ(slg.DajProdajnuCenu(obican, artikal, 2), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The look-ups over the card.
TEST_F(KarticaDb, ZadnjeCene) {
    // Two receipts on one date with selling prices 150 and 170; only the ordinal and the id
    // separate them.
    pokret({"UR", 1, k2026, 4, 0, 400, 0, 150});
    const int poslednja = pokret({"UR", 2, k2026, 4, 0, 480, 0, 170});
    // Gives the lines average prices that follow the ordinal, 10 and 20.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Kartica_Probe SET Kp_Cena = Kp_Red_Br * 10"));
    clsKartica k;
    // With both lines on the same date the answer is 10, the price of the line posted first.
    EXPECT_EQ(k.DajZadnjuProsecnuCenuStara(obican, artikal), 10);
    // The movement named by code and id is left out, so the price comes from the receipt before
    // it. With the code IR the same id matches no movement, nothing is left out, and the latest
    // price of 170 is returned.
    EXPECT_EQ(k.DajZadnjuProdajnuCenu(obican, artikal, QStringLiteral("UR"), poslednja), 150);
    EXPECT_EQ(k.DajZadnjuProdajnuCenu(obican, artikal, QStringLiteral("IR"), poslednja), 170);
}

}  // namespace
