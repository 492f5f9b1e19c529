/*
 * Checks how clsRoba finds an article by code when a second SQLite database may hold it, and what
 * it writes locally when it creates one. The fixture puts that database's connection string in the
 * session and keeps its own handle on the same file, so a row inserted through the handle is there
 * for clsRoba to find. Each test fills one or both databases, calls the lookup, then counts rows
 * in the local one.
 */
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/artikli/clsRoba.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString tPrenosRobeUdaljeno(const char* s) { return QString::fromUtf8(s); }

// The transfer database: a second database with the whole schema.
class PrenosRobeUdaljenoDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        const QString prenos = tPrenosRobeUdaljeno("Provider=SQLite;Data Source=") + folder() +
                               tPrenosRobeUdaljeno("/prenos.db");
        sesija().strKonekcijaZaPrenos = prenos;
        prenos_ = modBaza::otvori(tPrenosRobeUdaljeno("ZaPrenos"), prenos, true);
    }
    void TearDown() override {
        // Copies of a QSqlDatabase share one connection, and Qt cannot cleanly remove a connection
        // while a copy is held, so this one is released before the base teardown.
        prenos_ = QSqlDatabase();
        BazaTest::TearDown();
    }
    // The database is a parameter, so one helper fills either side. Producer 1 is stored on
    // purpose: a created local row must show NULL there instead.
    static int artikal(const QSqlDatabase& d, const char* sifra, int trId, int komada) {
        return Sql::skalar(
                   d,
                   tPrenosRobeUdaljeno(
                       "INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_NAZIV, "
                       "Rob_Broj_Kesa_U_Setu, Pl_Id_Proizvodjac) VALUES (1, :tr, 4, 750, :s, "
                       "'Kesa', :k, 1) RETURNING Rob_Id"),
                   {{tPrenosRobeUdaljeno("tr"), trId},
                    {tPrenosRobeUdaljeno("s"), tPrenosRobeUdaljeno(sifra)},
                    {tPrenosRobeUdaljeno("k"), komada}})
            .toInt();
    }
    // Reads the local database, not prenos_.
    int broj(const char* sql) { return Sql::skalar(db(), tPrenosRobeUdaljeno(sql)).toInt(); }
    QSqlDatabase prenos_;
    test::TestRukovalac poruke;
};

TEST_F(PrenosRobeUdaljenoDb, KodAkvizitera) {
    // With 1 piece here and 50 there, the 6 expected below can come from the argument alone.
    const int lokalni = artikal(db(), "00001", 13, 1);
    artikal(prenos_, "00001", 13, 50);
    Sql::izvrsi(
        prenos_,
        tPrenosRobeUdaljeno("INSERT INTO Tipovi_Roba (Tr_Id, Tr_Sifra, Tr_Naziv, Tr_Oznaka) VALUES "
                            "(99, '99', 'Samo tamo', 'XX')"));
    artikal(prenos_, "00002", 99, 10);  // its type is missing here
    artikal(prenos_, "00003", 13, 20);
    clsRoba r;
    EXPECT_EQ(r.NadjiRobIdKodAkvizitera(tPrenosRobeUdaljeno(""), 5), 0);
    // Found here: only the pieces per pack change.
    EXPECT_EQ(r.NadjiRobIdKodAkvizitera(tPrenosRobeUdaljeno("00001"), 6), lokalni);
    EXPECT_EQ(broj("SELECT Rob_Broj_Kesa_U_Setu FROM Roba WHERE Rob_Sifra = '00001'"), 6);
    // The refusal must also leave no row behind, which the count confirms.
    EXPECT_EQ(r.NadjiRobIdKodAkvizitera(tPrenosRobeUdaljeno("00002"), 6), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Roba WHERE Rob_Sifra = '00002'"), 0);
    // Created from the remote row: its own pieces per pack, no producer.
    const int novi = r.NadjiRobIdKodAkvizitera(tPrenosRobeUdaljeno("00003"), 6);
    ASSERT_GT(novi, 0);
    EXPECT_EQ(broj("SELECT Rob_Broj_Kesa_U_Setu FROM Roba WHERE Rob_Sifra = '00003'"), 20);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Roba WHERE Rob_Sifra = '00003' AND Pl_Id_Proizvodjac IS "
                   "NULL AND Jm_Id = 750"),
              1);
    // A code that neither database has gives 0.
    EXPECT_EQ(r.NadjiRobIdKodAkvizitera(tPrenosRobeUdaljeno("00009"), 6), 0);
}

TEST_F(PrenosRobeUdaljenoDb, UAgenciji) {
    const int udaljeni = artikal(prenos_, "00007", 13, 3);
    clsRoba r;
    // A remote id of 0 gives 0 even though the code exists remotely.
    EXPECT_EQ(r.NadjiRobIdUAgenciji(0, tPrenosRobeUdaljeno("00007")), 0);
    const int id = r.NadjiRobIdUAgenciji(udaljeni, tPrenosRobeUdaljeno("00007"));
    ASSERT_GT(id, 0);
    // The second call finds the row the first one made, so the id repeats and the count below
    // stays 1.
    EXPECT_EQ(r.NadjiRobIdUAgenciji(udaljeni, tPrenosRobeUdaljeno("00007")), id);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Roba WHERE Rob_Sifra = '00007' AND Kom_Id = 1 AND Jm_Id = "
                   "750 AND Pl_Id_Proizvodjac IS NULL"),
              1);
}

}  // namespace
