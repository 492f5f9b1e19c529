// The stock card: the card views over registered movement sources, the card lists, the
// re-summing of a position and the reconstruction of a year's average prices.
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "stock/ispravke/clsIspravka.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/kartica/clsKartica.h"
#include "stock/pozicije/clsSLG.h"
#include "tests/stock/nivelacije/Lager.h"

#include <algorithm>
#include <map>
#include <optional>

using namespace zorel;

namespace {

QDateTime dan(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

// A fixture document whose lines are movements of any code: each line carries its code, journal
// ordinal and date, and one price column that the reconstruction writes on the sides the code
// has in the reconstruction's table.
class KarticaDb : public test::LagerDb {
  protected:
    struct Strane {
        bool izlaz, ulaz, bezKolicine;
    };
    // The codes the fixture stands in for, with the sides their lines take the average on.
    static inline const std::map<QString, Strane> kKodovi{
        {QStringLiteral("PS"), {false, false, false}},
        {QStringLiteral("UR"), {false, false, true}},
        {QStringLiteral("IR"), {true, false, false}},
        {QStringLiteral("OTP"), {true, true, false}},
        {QStringLiteral("INOTP"), {true, false, false}},
        {QStringLiteral("VIS"), {false, true, false}},
        {QStringLiteral("ULPOV"), {false, true, false}},
        {QStringLiteral("ISPR"), {true, true, true}},
    };

    void SetUp() override {
        LagerDb::SetUp();
        Shema::izvrsiDdl(
            db(), QStringLiteral(
                      "CREATE TABLE Kartica_Probe (Kp_Id INTEGER, Zlg_Id INTEGER, Rob_Id INTEGER, "
                      "Kp_Dok VARCHAR(10), Kp_Red_Br INTEGER, Kp_Datum DATETIME, Kol_Ul DOUBLE "
                      "PRECISION, Kol_Izl DOUBLE PRECISION, Kp_Cena DOUBLE PRECISION, Nab_Vred_Ul "
                      "DOUBLE PRECISION, Nab_Vred_Izl DOUBLE PRECISION, Prod_Cen DOUBLE "
                      "PRECISION, Prod_Vred_Ul DOUBLE PRECISION, Prod_Vred_Izl DOUBLE "
                      "PRECISION);\n"));
        Sql::zaboraviKatalog();
        Zamene zamene;
        for (const auto& [kod, s] : kKodovi) {
            if (const IzvoriKartice::Izvor* i = IzvoriKartice::nadji(kod)) ranije_[kod] = *i;
            const QString c = QStringLiteral("Kp_Cena");
            IzvoriKartice::registruj(
                kod, {.upit = QStringLiteral(
                                  "SELECT Zlg_Id, NULL AS Mag_Id, Rob_Id, Kp_Id AS ID, Kp_Dok AS "
                                  "Dnev_Dok, Kp_Red_Br AS Dnev_Red_Br, 'Proba br. 1' AS "
                                  "Dnev_Opis, NULL AS Dok_Id, NULL AS Pl_Id, Kp_Datum AS Datum, "
                                  "'1' AS Br_Dok, Kol_Ul, Kol_Izl, Kp_Cena AS Pros_cen, "
                                  "Nab_Vred_Ul, Nab_Vred_Izl, Prod_Cen, Prod_Vred_Ul, "
                                  "Prod_Vred_Izl FROM Kartica_Probe WHERE Kp_Dok = '") +
                              kod + QStringLiteral("'"),
                      .rekonstrukcija = {.tabela = QStringLiteral("Kartica_Probe"),
                                         .kljuc = QStringLiteral("Kp_Id"),
                                         .cenaIzlaza = s.izlaz ? c : QString(),
                                         .cenaUlaza = s.ulaz ? c : QString(),
                                         .cenaBezKolicine = s.bezKolicine ? c : QString()}});
        }
        IzvoriKartice::obnovi(db());
        obican =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Veleprodaja, "
               "Zlg_Aktivan) VALUES (1, 2, 'Magacin', -1, -1) RETURNING Zlg_Id");
        artikal = roba(QStringLiteral("A1"));
    }
    void TearDown() override {
        Zamene zamene;
        for (const auto& [kod, s] : kKodovi) {
            const auto it = ranije_.find(kod);
            if (it != ranije_.end())
                IzvoriKartice::registruj(kod, it->second);
            else
                IzvoriKartice::odjavi(kod);
        }
        IzvoriKartice::obnovi(db());
        Sql::izvrsi(db(), QStringLiteral("DROP TABLE Kartica_Probe"));
        Sql::zaboraviKatalog();
        LagerDb::TearDown();
    }

    struct Pokret {
        const char* kod;
        int redBr;
        QDateTime datum;
        double kolUl = 0, kolIzl = 0, nabUl = 0, nabIzl = 0, prodCen = 0, prodUl = 0, prodIzl = 0;
    };
    int sledeci_ = 0;
    int pokret(const Pokret& p, int zlgId = 0) {
        const int i = ++sledeci_;
        Sql::izvrsi(db(),
                    QStringLiteral(
                        "INSERT INTO Kartica_Probe (Kp_Id, Zlg_Id, Rob_Id, Kp_Dok, Kp_Red_Br, "
                        "Kp_Datum, Kol_Ul, Kol_Izl, Kp_Cena, Nab_Vred_Ul, Nab_Vred_Izl, Prod_Cen, "
                        "Prod_Vred_Ul, Prod_Vred_Izl) VALUES (:i, :z, :r, :d, :rb, :dt, :ku, :ki, "
                        "-1, :nu, :ni, :pc, :pu, :pi)"),
                    {{QStringLiteral("i"), i},
                     {QStringLiteral("z"), zlgId > 0 ? zlgId : obican},
                     {QStringLiteral("r"), artikal},
                     {QStringLiteral("d"), QLatin1String(p.kod)},
                     {QStringLiteral("rb"), p.redBr},
                     {QStringLiteral("dt"), p.datum},
                     {QStringLiteral("ku"), p.kolUl},
                     {QStringLiteral("ki"), p.kolIzl},
                     {QStringLiteral("nu"), p.nabUl},
                     {QStringLiteral("ni"), p.nabIzl},
                     {QStringLiteral("pc"), p.prodCen},
                     {QStringLiteral("pu"), p.prodUl},
                     {QStringLiteral("pi"), p.prodIzl}});
        return i;
    }
    double cenaLinije(int i) {
        return broj(QStringLiteral("SELECT Kp_Cena FROM Kartica_Probe WHERE Kp_Id = :i"),
                    {{QStringLiteral("i"), i}});
    }

    int obican = 0;  // a warehouse kept at purchase prices
    int artikal = 0;
    std::map<QString, IzvoriKartice::Izvor> ranije_;
};

const QDateTime k2026 = dan(2026, 3, 1);

// The replay in posting order: what each line is written and what the position ends with.
TEST_F(KarticaDb, RekonstrukcijaProseka) {
    struct Linija {
        Pokret p;
        double cena;  // the price the line holds after the run (-1: untouched)
    };
    struct Slucaj {
        const char* opis;
        std::vector<Linija> linije;
        double kolUl, kolIzl, nabUl, nabIzl, prosek;
    };
    const auto d = [](int m, int dd) { return dan(2026, m, dd); };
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
    for (const char* kod : {"INOTP", "OTP", "ISPR", "VIS", "ULPOV"}) {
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
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Kartica_Probe"));
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Stv_Lag"));
        const int slg = pozicija(artikal, 7, 3, 0, obican);
        std::vector<int> ids;
        for (const Linija& l : s.linije) ids.push_back(pokret(l.p));
        clsKartica k;
        ASSERT_TRUE(k.Rekonstrukcija(obican, artikal, 2026));
        for (size_t i = 0; i < ids.size(); ++i)
            EXPECT_NEAR(cenaLinije(ids[i]), s.linije[i].cena, 1e-9) << "linija " << i + 1;
        EXPECT_NEAR(polje(slg, "Slg_Kol_Ul"), s.kolUl, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Kol_Izl"), s.kolIzl, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Ul"), s.nabUl, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Izl"), s.nabIzl, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Pros_Cen"), s.prosek, 1e-9);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// The average is carried as a 28-digit decimal: thirds compounded over several rows, against
// the values worked out as fractions.
TEST_F(KarticaDb, ProsekNa28Cifara) {
    pokret({"UR", 1, k2026, 3, 0, 100});  // 100/3
    const int i1 = pokret({"IR", 2, k2026, 0, 1});
    pokret({"UR", 3, k2026, 7, 0, 50});  // (150 - 100/3) / 9 = 350/27
    const int i2 = pokret({"IR", 4, k2026, 0, 2});
    pokret({"UR", 5, k2026, 0, 0, 1});  // (151 - 100/3 - 700/27) / 7 = 2477/189
    const int i3 = pokret({"IR", 6, k2026, 0, 1});
    const int slg = pozicija(artikal, 0, 0, 0, obican);
    clsKartica k;
    ASSERT_TRUE(k.Rekonstrukcija(obican, artikal, 2026));
    EXPECT_DOUBLE_EQ(cenaLinije(i1), 33.33333333333333333333333333);
    EXPECT_DOUBLE_EQ(cenaLinije(i2), 12.96296296296296296296296296);
    EXPECT_DOUBLE_EQ(cenaLinije(i3), 13.10582010582010582010582011);
    EXPECT_DOUBLE_EQ(polje(slg, "Slg_Pros_Cen"), 13.10582010582010582010582011);
}

// A failure at any point of the run leaves the lines and the position as they were, and the
// report names the location, the article and the year.
TEST_F(KarticaDb, RekonstrukcijaCelaIliNista) {
    pokret({"UR", 1, k2026, 10, 0, 1000});
    pokret({"IR", 2, k2026, 0, 4, 0, 1});
    pokret({"UR", 3, k2026, 10, 0, 1300});
    pozicija(artikal, 1, 1, 0, obican);
    const QStringList tabele{QStringLiteral("Kartica_Probe")};
    const QString pre = otisak(tabele);
    bool uspelo = false;
    for (int n = 1; n < 200 && !uspelo; ++n) {
        TestKuka::resetuj();
        TestKuka::postavi(n);
        QString greska;
        clsKartica k;
        const bool r = k.Rekonstrukcija(obican, artikal, 2026, &greska);
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        if (!palo) {
            uspelo = r;
            break;
        }
        EXPECT_FALSE(r) << n;
        ASSERT_EQ(otisak(tabele), pre) << n;
        EXPECT_TRUE(greska.contains(
            QStringLiteral("lager %1, roba %2, godina 2026").arg(obican).arg(artikal)))
            << greska.toStdString();
    }
    ASSERT_TRUE(uspelo);
    EXPECT_NE(otisak(tabele), pre);
    // Without a place for the text the failure is shown.
    TestKuka::postavi(1);
    EXPECT_FALSE(clsKartica().Rekonstrukcija(obican, artikal, 2026));
    TestKuka::resetuj();
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_TRUE(poruke.poruke.back().tekst.contains(QStringLiteral("godina 2026")));
}

// Correction documents through their registered source: a value-only issue enters with its own
// value and recomputes the average; a quantity receipt enters at the average and its value is
// rewritten as quantity x price.
TEST_F(KarticaDb, IspravkaURekonstrukciji) {
    // The real correction source, not the fixture's.
    {
        Zamene zamene;
        stock::ispravke::registrujIzvorKartice();
    }
    IzvoriKartice::obnovi(db());
    const int slg = pozicija(artikal, 10, 100, 0, obican);
    pokret({"UR", 1, dan(2026, 6, 1), 10, 0, 1000});
    const auto ispravka = [&](double kolUl, double vredIzl) {
        clsIspravka isp;
        const int z = isp.Dodaj(obican, 0, 1, QStringLiteral("1"), dan(2026, 6, 5), {}, {}, 0);
        EXPECT_GT(isp.DodajStavku(z, artikal, 1, kolUl, 0, 0, 0, vredIzl, 0, 0), 0);
        EXPECT_TRUE(isp.Proknjizi(z, true, 0));
        return id("SELECT MAX(Sispr_Id) FROM Stv_Ispravka");
    };
    const int vrednost = ispravka(0, 200);  // 800 / 10 = 80
    const int kolicina = ispravka(5, 0);    // 5 at 80
    // Posting left the position as the replay will find it; make it drift.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Stv_Lag SET Slg_Pros_Cen = 1, Slg_Nab_Vred_Ul = 1"));
    Sql::izvrsi(db(),
                QStringLiteral("UPDATE Stv_Ispravka SET Sispr_Pros_Cena = 0, "
                               "Sispr_Vred_Ul = 0 WHERE Sispr_Id = :i"),
                {{QStringLiteral("i"), kolicina}});
    clsKartica k;
    ASSERT_TRUE(k.Rekonstrukcija(obican, artikal, 2026));
    const auto linija = [&](int i, const char* kol) {
        return broj(QStringLiteral("SELECT ") + QLatin1String(kol) +
                        QStringLiteral(" FROM Stv_Ispravka WHERE Sispr_Id = :i"),
                    {{QStringLiteral("i"), i}});
    };
    EXPECT_NEAR(linija(vrednost, "Sispr_Pros_Cena"), 80, 1e-9);
    EXPECT_NEAR(linija(kolicina, "Sispr_Pros_Cena"), 80, 1e-9);
    EXPECT_NEAR(linija(kolicina, "Sispr_Vred_Ul"), 400, 1e-9);
    EXPECT_NEAR(polje(slg, "Slg_Kol_Ul"), 15, 1e-9);
    EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Ul"), 1400, 1e-9);
    EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Izl"), 200, 1e-9);
    EXPECT_NEAR(polje(slg, "Slg_Pros_Cen"), 80, 1e-9);
}

// The full card: posting order within one journal ordinal, all years with only the first
// opening stock, the order by date, empty zero cells.
TEST_F(KarticaDb, PunaKartica) {
    pokret({"PS", 1, dan(2010, 1, 1), 5, 0, 500});
    pokret({"UR", 2, dan(2010, 6, 1), 5, 0, 500});
    pokret({"PS", 1, dan(2011, 1, 1), 10, 0, 1000});
    pokret({"IR", 5, dan(2011, 3, 1), 0, 2, 0, 200});
    pokret({"ISPR", 5, dan(2011, 3, 1), 0, 0, 0, 30});
    pokret({"UR", 5, dan(2011, 3, 1), 4, 0, 400});
    pokret({"PS", 1, dan(2012, 1, 1), 12, 0, 1170});
    pokret({"IR", 3, dan(2012, 2, 1), 0, 1, 0, 100});
    pokret({"IR", 4, dan(2012, 1, 15), 0, 1, 0, 100});
    struct Slucaj {
        int godina;
        bool poDatumu;
        std::vector<std::pair<const char*, double>> redovi;  // code and running balance
    };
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
        ASSERT_EQ(k.rsLista.RecordCount(), int(s.redovi.size()));
        int i = 0;
        for (k.rsLista.MoveFirst(); !k.rsLista.Eof(); k.rsLista.MoveNext(), ++i) {
            EXPECT_EQ(k.rsLista.value(QStringLiteral("Dnev_Dok")).toString(),
                      QLatin1String(s.redovi[i].first))
                << i;
            EXPECT_NEAR(k.rsLista.value(QStringLiteral("Stanje")).toDouble(), s.redovi[i].second,
                        1e-9)
                << i;
            EXPECT_EQ(k.rsLista.value(QStringLiteral("Red_Br")).toInt(), i + 1);
        }
    }
    // By date the issue dated 15 January comes before the one posted earlier on 1 February.
    clsKartica k;
    k.NapuniListu(obican, artikal, 2012, true);
    k.rsLista.MoveFirst();
    k.rsLista.MoveNext();
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Datum")).toDateTime().date(), QDate(2012, 1, 15));
    // The value-only row shows empty quantities and its value; the running value goes on.
    k.NapuniListu(obican, artikal, 2011, false);
    k.rsLista.MoveFirst();
    k.rsLista.Move(2);
    EXPECT_TRUE(k.rsLista.value(QStringLiteral("Kol_Ul")).isNull());
    EXPECT_TRUE(k.rsLista.value(QStringLiteral("Kol_Izl")).isNull());
    EXPECT_TRUE(k.rsLista.value(QStringLiteral("Nab_Vred_Ul")).isNull());
    EXPECT_NEAR(k.rsLista.value(QStringLiteral("Nab_Vred_Izl")).toDouble(), 30, 1e-9);
    EXPECT_NEAR(k.rsLista.value(QStringLiteral("Nab_Vred")).toDouble(), 1370, 1e-9);
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Dnev_Opis")).toString(),
              QStringLiteral("Proba br. 1"));
    // An article without movements: an empty card for a year and for all years.
    for (int g : {0, 2011}) {
        k.NapuniListu(obican, roba(QStringLiteral("B%1").arg(g)), g, false);
        EXPECT_TRUE(k.rsLista.IsOpen());
        EXPECT_EQ(k.rsLista.RecordCount(), 0);
    }
}

// The warehouse keeper's card holds quantities only; the consignment card reads consignment
// locations.
TEST_F(KarticaDb, KarticaMagacioneraIKomisiona) {
    pokret({"UR", 1, dan(2026, 2, 1), 4, 0, 400});
    pokret({"IR", 2, dan(2026, 1, 1), 0, 1, 0, 100});
    clsKartica k;
    k.NapuniListuZaMagacionera(obican, artikal, 2026);
    ASSERT_EQ(k.rsLista.RecordCount(), 2);
    k.rsLista.MoveFirst();  // by date
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Kol_Ul")).toDouble(), 0);
    EXPECT_FALSE(k.rsLista.value(QStringLiteral("Kol_Ul")).isNull());
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Stanje")).toDouble(), -1);
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Nab_Vred_Izl")).toDouble(), 0);
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Dnev_Dok")).toString(), QString());
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Dnev_Red_Br")).toInt(), 1);

    k.NapuniListuZaKomision(obican, artikal);
    EXPECT_EQ(k.rsLista.RecordCount(), 0);
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zag_Lag SET Zlg_Komision = -1 WHERE Zlg_Id = :z"),
                {{QStringLiteral("z"), obican}});
    k.NapuniListuZaKomision(obican, artikal);
    ASSERT_EQ(k.rsLista.RecordCount(), 2);
    k.rsLista.MoveLast();
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Opis")).toString(),
              QStringLiteral("Proba br. 1 br. 1"));
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Stanje")).toDouble(), 3);
}

// Re-summing a position from its card, and the view of positions that disagree with it.
TEST_F(KarticaDb, SumiranjeITestiranje) {
    const int slg = pozicija(artikal, 1, 1, 0, obican);
    const int druga = roba(QStringLiteral("A2"));
    const int bezKartice = pozicija(druga, 2, 1, 0, obican);
    pokret({"UR", 1, k2026, 1.004, 0, 10});
    pokret({"IR", 2, k2026, 0, 1, 0, 9});
    const auto razlike = [&] {
        return id("SELECT COUNT(*) FROM Q_Testiranje_Kartica WHERE Slg_Id = :s",
                  {{QStringLiteral("s"), slg}});
    };
    EXPECT_EQ(razlike(), 1);
    clsKartica k;
    k.sumiranje(obican, artikal, 2026);
    EXPECT_NEAR(polje(slg, "Slg_Kol_Ul"), 1.004, 1e-12);
    EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Izl"), 9, 1e-12);
    EXPECT_EQ(polje(slg, "Slg_Pros_Cen"), 0);  // a balance of 0.004 rounds to 0
    EXPECT_EQ(razlike(), 0);
    // A position without card rows is found too.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Q_Testiranje_Kartica WHERE Slg_Id = :s",
                 {{QStringLiteral("s"), bezKartice}}),
              1);
    // The whole location re-summed as one position is.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Stv_Lag SET Slg_Kol_Ul = 7, Slg_Pros_Cen = 3"));
    clsSLG().SumiranjeLagera(obican, 2026);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Q_Testiranje_Kartica"), 0);
    EXPECT_NEAR(polje(slg, "Slg_Kol_Ul"), 1.004, 1e-12);
    EXPECT_EQ(polje(slg, "Slg_Pros_Cen"), 0);
    EXPECT_EQ(polje(bezKartice, "Slg_Kol_Ul"), 0);
}

// The control lists: the thresholds of each check, and a position without card rows is found by
// the card checks too.
TEST_F(KarticaDb, KontrolneListe) {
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
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Kartica_Probe"));
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Stv_Lag"));
        pokret({"UR", 1, k2026, 10, 0, 100, 0, 20, 200});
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
    slg.NapuniListuZaKontrolu(obican, 2026, true, false, false, false, false);
    EXPECT_EQ(slg.rsLista.RecordCount(), 1);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The look-ups over the card.
TEST_F(KarticaDb, ZadnjeCene) {
    pokret({"UR", 1, k2026, 4, 0, 400, 0, 150});
    const int poslednja = pokret({"UR", 2, k2026, 4, 0, 480, 0, 170});
    Sql::izvrsi(db(), QStringLiteral("UPDATE Kartica_Probe SET Kp_Cena = Kp_Red_Br * 10"));
    clsKartica k;
    EXPECT_EQ(k.DajZadnjuProsecnuCenuStara(obican, artikal), 10);
    EXPECT_EQ(k.DajZadnjuProdajnuCenu(obican, artikal, QStringLiteral("UR"), poslednja), 150);
    EXPECT_EQ(k.DajZadnjuProdajnuCenu(obican, artikal, QStringLiteral("IR"), poslednja), 170);
}

}  // namespace
