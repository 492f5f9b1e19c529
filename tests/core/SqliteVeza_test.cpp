// What every SQLite connection gets: the write-ahead log on a file (a database in memory stays
// as it is, a read-only file keeps its mode and still reads), synchronous=FULL and a cache that
// holds a long transaction; and the transaction guard, which takes the write lock when it begins
// and ends with the driver's COMMIT or ROLLBACK.
#include "data/SqliteVeza.h"
#include "core/KonekcioniString.h"
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/StanjeBaze.h"
#include "data/Transakcija.h"
#include "tests/support/BazaTest.h"

#include <QDir>
#include <QSqlQuery>
#include "data/Tekst.h"

using namespace zorel;

namespace {

const QString kDruga = s("sqlite_druga");
const QString kPisac = s("sqlite_pisac");

class SqliteVezaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        if (jePostgres()) GTEST_SKIP() << "samo SQLite";
        Shema::izvrsiDdl(db(), s("CREATE TABLE Test_Veza (Tv_Id @ID@, Tv_Naziv VARCHAR(50));"));
    }
    void TearDown() override {
        modBaza::zatvori(kDruga);
        if (QSqlDatabase::contains(kPisac)) {
            QSqlDatabase::database(kPisac, false).close();
            QSqlDatabase::removeDatabase(kPisac);
        }
        BazaTest::TearDown();
    }
    QString fajl() const { return QDir(folder()).filePath(s("zorel.db")); }

    // Another process's connection to the file, without a busy time-out: what it cannot have
    // at once it does not get.
    QSqlDatabase pisac() {
        if (QSqlDatabase::contains(kPisac)) return QSqlDatabase::database(kPisac);
        QSqlDatabase d = QSqlDatabase::addDatabase(s("QSQLITE"), kPisac);
        d.setDatabaseName(fajl());
        d.setConnectOptions(s("QSQLITE_BUSY_TIMEOUT=0"));
        EXPECT_TRUE(d.open());
        return d;
    }
    // Whether the other process can take the write lock now (it lets it go at once).
    bool drugiPise() {
        QSqlQuery q(pisac());
        if (!q.exec(s("BEGIN IMMEDIATE"))) return false;
        q.exec(s("ROLLBACK"));
        return true;
    }
    int redovaKodDrugog() {
        QSqlQuery q(pisac());
        return q.exec(s("SELECT COUNT(*) FROM Test_Veza")) && q.next() ? q.value(0).toInt() : -1;
    }
    void dodaj() { Sql::izvrsi(db(), s("INSERT INTO Test_Veza (Tv_Naziv) VALUES ('red')")); }
    bool otvorenaTransakcija() { return sqlite3_get_autocommit(sqliteVeza(db())) == 0; }
};

TEST_F(SqliteVezaDb, RezimNaSvakojVezi) {
    // A database written before the log was in use, opened read-only.
    const QString stari = QDir(folder()).filePath(s("stari.db"));
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(s("QSQLITE"), s("stari"));
        d.setDatabaseName(stari);
        ASSERT_TRUE(d.open());
        Sql::izvrsi(d, s("CREATE TABLE Test_Veza (Tv_Id INTEGER, Tv_Naziv VARCHAR(50))"));
        Sql::izvrsi(d, s("INSERT INTO Test_Veza VALUES (1, 'stari')"));
        d.close();
    }
    QSqlDatabase::removeDatabase(s("stari"));
    KonekcioniString samoCitanje;
    samoCitanje.vrsta = KonekcioniString::Vrsta::SQLite;
    samoCitanje.fajl = s("file:") + stari + s("?mode=ro");

    struct Slucaj {
        const char* ime;
        QString konString;  // empty: the fixture's own connection
        const char* rezim;
    };
    const Slucaj slucajevi[] = {
        {"glavna veza", QString(), "wal"},
        {"druga veza na istom fajlu", konString(), "wal"},
        {"baza u memoriji", s("Provider=SQLite;Data Source=:memory:"), "memory"},
        {"fajl samo za citanje", samoCitanje.tekst(), "delete"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        {
            const QSqlDatabase v =
                c.konString.isEmpty() ? db() : modBaza::otvori(kDruga, c.konString, false);
            EXPECT_EQ(Sql::skalar(v, s("PRAGMA journal_mode")).toString(), QLatin1String(c.rezim));
            EXPECT_EQ(Sql::skalar(v, s("PRAGMA synchronous")).toInt(), 2);  // FULL
            // 256 MB: a long transaction's pages stay in the cache.
            EXPECT_EQ(Sql::skalar(v, s("PRAGMA cache_size")).toInt(), -262144);
            // Every connection reads in a transaction; a read-only one has no write lock to take.
            Transakcija t(v);
            EXPECT_NO_THROW(Sql::upit(v, s("SELECT COUNT(*) FROM sqlite_master")));
            t.Potvrdi();
        }
        modBaza::zatvori(kDruga);
    }
}

// The mark of the database's state: the same over reads, also at the start of a transaction;
// another after this connection's write (kept or rolled back) and, once a transaction has
// begun, after another connection's commit.
TEST_F(SqliteVezaDb, StanjeBaze) {
    dodaj();
    const StanjeBaze pre = stanjeBaze(db());
    ASSERT_TRUE(pre.vazi());
    {
        Transakcija t(db());
        EXPECT_EQ(Sql::skalar(db(), s("SELECT COUNT(*) FROM Test_Veza")).toInt(), 1);
        EXPECT_EQ(stanjeBaze(db()), pre);
        t.Potvrdi();
    }
    {
        Transakcija t(db());
        dodaj();
        EXPECT_NE(stanjeBaze(db()), pre);
    }
    const StanjeBaze posle = stanjeBaze(db());
    EXPECT_NE(posle, pre);
    QSqlQuery q(pisac());
    ASSERT_TRUE(q.exec(s("INSERT INTO Test_Veza (Tv_Naziv) VALUES ('drugi')")));
    Transakcija t(db());
    EXPECT_NE(stanjeBaze(db()), posle);
}

TEST_F(SqliteVezaDb, TransakcijaUzimaPisanjeNaPocetku) {
    {
        Transakcija t;
        // Nothing has been written yet, and the lock is already this transaction's.
        EXPECT_FALSE(drugiPise());
        EXPECT_EQ(redovaKodDrugog(), 0);  // readers go on
        {
            Transakcija unutra;
            dodaj();
            unutra.Potvrdi();
        }
        EXPECT_FALSE(drugiPise());
        EXPECT_EQ(redovaKodDrugog(), 0);
        t.Potvrdi();
    }
    EXPECT_TRUE(drugiPise());
    EXPECT_EQ(redovaKodDrugog(), 1);
}

// However the guard ends, the driver's COMMIT or ROLLBACK closes what BEGIN IMMEDIATE opened.
TEST_F(SqliteVezaDb, KrajTransakcijeOtpustaPisanje) {
    enum class Kraj { Potvrdi, BezPotvrde, Odbaci };
    struct Slucaj {
        const char* ime;
        Kraj kraj;
        int redova;  // what the other process then reads
    };
    const Slucaj slucajevi[] = {
        {"potvrdjena", Kraj::Potvrdi, 1},
        {"bez potvrde", Kraj::BezPotvrde, 0},
        {"odbacena", Kraj::Odbaci, 0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        Sql::izvrsi(db(), s("DELETE FROM Test_Veza"));
        {
            Transakcija t;
            dodaj();
            if (c.kraj == Kraj::Potvrdi) t.Potvrdi();
            if (c.kraj == Kraj::Odbaci) {
                t.Odbaci();
                EXPECT_THROW(t.Potvrdi(), Greska);
            }
        }
        EXPECT_FALSE(otvorenaTransakcija());
        EXPECT_FALSE(Transakcija::uToku(db()));
        EXPECT_TRUE(drugiPise());
        EXPECT_EQ(redovaKodDrugog(), c.redova);
    }
}

// While another process writes, a begin that cannot have the lock within the time-out fails
// as the guard's error and leaves nothing open; once the lock is free the guard works again.
TEST_F(SqliteVezaDb, ZauzetoPisanjeJeGreskaPocetka) {
    sqlite3_busy_timeout(sqliteVeza(db()), 0);
    QSqlQuery drugi(pisac());
    ASSERT_TRUE(drugi.exec(s("BEGIN IMMEDIATE")));
    try {
        Transakcija t;
        ADD_FAILURE() << "the transaction began while another process held the write lock";
    } catch (const Greska& g) {
        EXPECT_EQ(g.izvor(), s("Transakcija"));
        EXPECT_FALSE(g.opis().isEmpty());
    }
    EXPECT_FALSE(Transakcija::uToku(db()));
    EXPECT_FALSE(otvorenaTransakcija());
    ASSERT_TRUE(drugi.exec(s("ROLLBACK")));

    Transakcija t;
    dodaj();
    t.Potvrdi();
    EXPECT_EQ(redovaKodDrugog(), 1);
}

}  // namespace
