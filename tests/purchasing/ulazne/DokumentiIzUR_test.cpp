// Documents made from an incoming invoice: goods receipts skipped the second time and asked for
// an invoice posted to stock, the bookshop's new prices, the outgoing invoice's lines, and the
// transfer to a business unit's database restoring the firm's connection on every path.
#include "purchasing/ulazne/DokumentiIzUR.h"
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "purchasing/RazmenaUR.h"
#include "tests/stock/nivelacije/Lager.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace zorel;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

TEST(DokumentiIzUR, CenaKnjige) {
    struct {
        double cena, popust, stopa, nova;
    } const slucajevi[] = {
        {1000, 25, 10, 825}, {999, 10, 10, 989}, {100, 0, 20, 120}, {101.3, 0, 0, 101.5}};
    for (const auto& c : slucajevi)
        EXPECT_DOUBLE_EQ(dokumentiIzUR::NovaCenaKnjige(c.cena, c.popust, c.stopa), c.nova)
            << c.cena << ' ' << c.popust << ' ' << c.stopa;
}

class DokumentiIzURDb : public test::LagerDb {
  public:
    test::TestRukovalac poruke;
    int dobavljac = 0, artikal = 0;

    void SetUp() override {
        LagerDb::SetUp();
        dobavljac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('D1', 'Dobavljac') RETURNING "
               "Pl_Id");
        artikal = roba(s("A1"), 2, 1000);
    }
    void TearDown() override {
        RazmenaUR::postavi({});
        LagerDb::TearDown();
    }
    int racun(int redBr, bool proknjizen = false) {
        const int z = id(s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Zur_Red_Br, Zur_Br_Dok, "
                           "Zur_Datum, Zur_Datum_Knjizenja, Zur_Proknjizeno) VALUES (1, :p, :z, "
                           ":r, 'R', :d, :d, :k) RETURNING Zur_Id"),
                         {{s("p"), dobavljac},
                          {s("z"), lager},
                          {s("r"), redBr},
                          {s("d"), QDate(2026, 6, 1).startOfDay()},
                          {s("k"), proknjizen ? -1 : 0}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Red_Br, Sur_Kolicina, "
                      "Sur_Nab_Cen, Sur_Neto_Cen, Sur_Prod_Cen) VALUES (:z, :r, 2, 3, 4, 500, 500, "
                      "0)"),
                    {{s("z"), z}, {s("r"), artikal}});
        return z;
    }
    int broj(const char* sql) { return Sql::skalar(db(), s(sql)).toInt(); }
};

TEST_F(DokumentiIzURDb, PrijemniceSamoJednom) {
    const std::vector<int> sve{racun(1), racun(2), racun(3)};
    EXPECT_EQ(dokumentiIzUR::NapraviPrijemnice(sve), 3);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zu_Pri"), 3);
    EXPECT_EQ(dokumentiIzUR::NapraviPrijemnice(sve), 0);
    EXPECT_EQ(dokumentiIzUR::NapraviPrijemnice({sve[1]}), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zu_Pri"), 3);
    EXPECT_TRUE(poruke.poruke.empty());

    // A posted invoice asks first: "Ne" makes none, "Da" one.
    const int knj = racun(4, true);
    poruke.odgovori = {7};
    EXPECT_EQ(dokumentiIzUR::NapraviPrijemnice({knj}), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(s("dva puta")));
    poruke.odgovori = {6};
    EXPECT_EQ(dokumentiIzUR::NapraviPrijemnice({knj}), 1);
}

TEST_F(DokumentiIzURDb, NivelacijaKnjizare) {
    const int z = racun(1, true);
    EXPECT_EQ(dokumentiIzUR::NivelacijaKnjizare(racun(2)), 0);  // not posted: nothing
    Sql::izvrsi(db(), s("INSERT INTO Knjige (Knj_Id, Knj_Popust) VALUES (:a, 25)"),
                {{s("a"), artikal}});
    pozicija(artikal, 6, 500, 700);
    // Rate 2 is 8 %: 1000 less 25 % with VAT is 810.
    const int niv = dokumentiIzUR::NivelacijaKnjizare(z);
    ASSERT_GT(niv, 0);
    RecordSet st = Sql::upit(db(),
                             s("SELECT Sniv_Red_Br, Sniv_Kolicina, Sniv_Stara_Cena, "
                               "Sniv_Nova_Cena FROM Stv_Niv WHERE Zniv_Id = :n"),
                             {{s("n"), niv}});
    ASSERT_FALSE(st.Eof());
    EXPECT_EQ(st.value(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(st.value(1).toDouble(), 6);
    EXPECT_DOUBLE_EQ(st.value(2).toDouble(), 700);
    EXPECT_DOUBLE_EQ(st.value(3).toDouble(), 810);
    EXPECT_TRUE(
        Sql::skalar(db(), s("SELECT Zniv_Br_Dok FROM Zag_Niv WHERE Zniv_Id = :n"), {{s("n"), niv}})
            .toString()
            .endsWith(s("/26")));
    // Prices already at the new one: a header without lines.
    Sql::izvrsi(db(), s("UPDATE Stv_Lag SET Slg_Prod_Cen = 810"));
    const int prazna = dokumentiIzUR::NivelacijaKnjizare(z);
    ASSERT_GT(prazna, 0);
    EXPECT_EQ(
        Sql::skalar(db(), s("SELECT COUNT(*) FROM Stv_Niv WHERE Zniv_Id = :n"), {{s("n"), prazna}})
            .toInt(),
        0);
}

TEST_F(DokumentiIzURDb, StavkeIzlaznogRacuna) {
    const int z = racun(1);
    const int zir = id(s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Zir_Red_Br, Zir_Datum) VALUES (1, "
                         ":z, 1, :d) RETURNING Zir_Id"),
                       {{s("z"), lager}, {s("d"), QDate(2026, 6, 2).startOfDay()}});
    // The article's current rate (4: 20 %), not the item's (2: 8 %), and its price.
    Sql::izvrsi(db(), s("UPDATE Roba SET Por_Id = 4"));
    EXPECT_EQ(dokumentiIzUR::StavkeIzlaznogRacuna(z, zir), 1);
    RecordSet l = Sql::upit(db(),
                            s("SELECT Sir_Red_Br, Sir_Kolicina, Sir_Cena, Por_Id, Sir_Porez "
                              "FROM Si_Rac WHERE Zir_Id = :z"),
                            {{s("z"), zir}});
    ASSERT_FALSE(l.Eof());
    EXPECT_EQ(l.value(0).toInt(), 3);
    EXPECT_DOUBLE_EQ(l.value(1).toDouble(), 4);
    EXPECT_DOUBLE_EQ(l.value(2).toDouble(), 1000);
    EXPECT_EQ(l.value(3).toInt(), 4);
    EXPECT_DOUBLE_EQ(l.value(4).toDouble(), 800);
}

TEST_F(DokumentiIzURDb, PrenosVracaVezu) {
    QTemporaryDir dir;
    const QString jedinica = s("Provider=SQLite;Data Source=") + dir.filePath(s("jedinica.db"));
    modBaza::otvori(s("pripremaJedinice"), jedinica, true);
    modBaza::zatvori(s("pripremaJedinice"));
    const int pj =
        id("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) VALUES ((SELECT "
           "Pl_Id FROM Komitenti WHERE Kom_Id = 1), 1, 'Radnja') RETURNING Pj_Id");
    const auto racunar = [&](const QString& kon) {
        Sql::izvrsi(db(), s("DELETE FROM Racunari"));
        Sql::izvrsi(db(),
                    s("INSERT INTO Racunari (Rac_NAZIV, Rac_ConnectionString, Pl_Id, Pj_Id) "
                      "VALUES ('R', :k, (SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1), :pj)"),
                    {{s("k"), kon}, {s("pj"), pj}});
    };
    const QString pre = sesija().strKonekcija;
    const QString bazaPre = modBaza::cnBaza().databaseName();
    QStringList uvozi;
    bool baciti = false;
    RazmenaUR::postavi({.izveziUlazniRacun = [](int) { return s("ulazni.mdb"); },
                        .uveziUlazniRacun = [&](const QString& fajl, int rbr) -> int {
                            uvozi << fajl + u'@' + modBaza::cnBaza().databaseName() + u'#' +
                                         QString::number(rbr);
                            if (baciti) throw Greska(s("Uvoz"), s("Uvoz nije uspeo."));
                            return 0;
                        }});
    const int z = racun(1);
    const auto vraceno = [&] {
        EXPECT_EQ(sesija().strKonekcija, pre);
        EXPECT_EQ(modBaza::cnBaza().databaseName(), bazaPre);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Zu_Rac"), 1);  // the firm's own database answers
    };

    // No computer of the location's ordinal: the file written, nothing transferred.
    EXPECT_FALSE(dokumentiIzUR::PrenosNaPoslovnuJedinicu(z));
    EXPECT_TRUE(uvozi.isEmpty());

    // A failed import there, and a unit whose database cannot be opened.
    racunar(jedinica);
    baciti = true;
    EXPECT_FALSE(dokumentiIzUR::PrenosNaPoslovnuJedinicu(z));
    ASSERT_EQ(uvozi.size(), 1);
    EXPECT_TRUE(uvozi[0].startsWith(s("ulazni.mdb@"))) << uvozi[0].toStdString();
    EXPECT_TRUE(uvozi[0].endsWith(s("jedinica.db#1"))) << uvozi[0].toStdString();
    vraceno();
    racunar(
        s("Provider=PostgreSQL;Server=127.0.0.1;Port=1;Database=nema;User ID=u;"
          "Password=tajna123"));
    poruke.poruke.clear();
    EXPECT_FALSE(dokumentiIzUR::PrenosNaPoslovnuJedinicu(z));
    vraceno();
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_FALSE(poruke.poruke.back().tekst.contains(s("tajna123")));
    EXPECT_TRUE(poruke.poruke.back().tekst.contains(s("********")));
}

}  // namespace
