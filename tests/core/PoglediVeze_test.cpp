// The views a connection step builds: read by their plain names on both engines; kept in the
// database (on PostgreSQL in a schema of their own) so that the next connection finds them
// instead of building them again, replaced when their text changes, and dropped before a schema
// step that changes the tables they read.
#include "data/PoglediVeze.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"

#include <QFile>

using namespace zorel;

namespace {

QString tPv(const char* s) { return QString::fromLatin1(s); }

class PoglediVezeDb : public test::BazaTest {
  protected:
    // A second connection opens the same database.
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        Shema::izvrsiDdl(db(), tPv("CREATE TABLE Pv_Probe (Pv_Id @ID@, Pv_Naziv VARCHAR(20), "
                                   "Pv_Iznos DOUBLE PRECISION);"));
        Sql::izvrsi(db(), tPv("INSERT INTO Pv_Probe (Pv_Naziv, Pv_Iznos) VALUES ('a', 1.25)"));
    }
    void TearDown() override {
        modBaza::zatvori(tPv("pv_druga"));
        Shema::odjavi(tPv("pv_modul"));
        BazaTest::TearDown();
    }
    bool pg() const { return Dijalekt::motor(db()) == Dijalekt::Motor::PostgreSQL; }
    static PoglediVeze::Pogledi pogledi(const char* uslov = "") {
        return {{tPv("V_Pv_Svi"),
                 tPv("SELECT Pv_Id, Pv_Naziv, Pv_Iznos FROM Pv_Probe") + QLatin1String(uslov)},
                {tPv("V_Pv_Zbir"), tPv("SELECT COUNT(*) AS N, SUM(Pv_Iznos) AS S FROM V_Pv_Svi")}};
    }
    static double zbir(const QSqlDatabase& c) {
        return Sql::skalar(c, tPv("SELECT S FROM V_Pv_Zbir")).toDouble();
    }
    int sacuvaniSqlite() {
        return Sql::skalar(db(), tPv("SELECT COUNT(*) FROM main.sqlite_master WHERE type = 'view' "
                                     "AND name LIKE 'V\\_Pv\\_%' ESCAPE '\\'"))
            .toInt();
    }
    int semeProbe() {
        return Sql::skalar(db(), tPv("SELECT COUNT(*) FROM pg_namespace WHERE nspname LIKE "
                                     "'zv\\_pvproba\\_%'"))
            .toInt();
    }
};

TEST_F(PoglediVezeDb, DrugaVezaNalaziIstePoglede) {
    PoglediVeze::napravi(db(), tPv("pv.proba"), pogledi());
    EXPECT_DOUBLE_EQ(zbir(db()), 1.25);
    Sql::izvrsi(db(), tPv("INSERT INTO Pv_Probe (Pv_Naziv, Pv_Iznos) VALUES ('b', 2.5)"));
    EXPECT_DOUBLE_EQ(zbir(db()), 3.75);
    // Another workstation on the same database reads the same views; on the server it finds
    // the kept schema and makes none of its own.
    const QSqlDatabase druga = modBaza::otvori(tPv("pv_druga"), konString(), false);
    PoglediVeze::napravi(druga, tPv("pv.proba"), pogledi());
    EXPECT_DOUBLE_EQ(zbir(druga), 3.75);
    if (!pg()) {
        // Kept in the file once, no temporary views of either connection.
        EXPECT_TRUE(PoglediVeze::sema(db(), tPv("pv.proba")).isEmpty());
        EXPECT_EQ(sacuvaniSqlite(), 2);
        EXPECT_EQ(Sql::skalar(druga, tPv("SELECT COUNT(*) FROM sqlite_temp_master")).toInt(), 0);
        return;
    }
    EXPECT_EQ(semeProbe(), 1);
    EXPECT_EQ(PoglediVeze::sema(druga, tPv("pv.proba")), PoglediVeze::sema(db(), tPv("pv.proba")));
}

// A changed text makes a new schema; the one this connection made for the text it replaces
// goes, one another connection made stays (others may read it), and the table the dropped views
// read can be dropped.
TEST_F(PoglediVezeDb, PromenjenTekstNovaSema) {
    if (!pg()) {
        // The file's views are replaced by the changed texts, for the other connection too.
        PoglediVeze::napravi(db(), tPv("pv.proba"), pogledi());
        const QSqlDatabase druga = modBaza::otvori(tPv("pv_druga"), konString(), false);
        PoglediVeze::napravi(druga, tPv("pv.proba"), pogledi(" WHERE Pv_Iznos > 5"));
        EXPECT_EQ(sacuvaniSqlite(), 2);
        EXPECT_DOUBLE_EQ(zbir(db()), 0);
        PoglediVeze::napravi(db(), tPv("pv.proba"), pogledi());
        EXPECT_DOUBLE_EQ(zbir(druga), 1.25);
        modBaza::zatvori(tPv("pv_druga"));
        PoglediVeze::ukloni(db());
        EXPECT_EQ(sacuvaniSqlite(), 0);
        EXPECT_NO_THROW(Sql::izvrsi(db(), tPv("DROP TABLE Pv_Probe")));
        return;
    }
    PoglediVeze::napravi(db(), tPv("pv.proba"), pogledi());
    const QString prva = PoglediVeze::sema(db(), tPv("pv.proba"));
    PoglediVeze::napravi(db(), tPv("pv.proba"), pogledi(" WHERE Pv_Iznos > 5"));
    EXPECT_NE(PoglediVeze::sema(db(), tPv("pv.proba")), prva);
    EXPECT_EQ(semeProbe(), 1);
    EXPECT_DOUBLE_EQ(zbir(db()), 0);

    const QSqlDatabase druga = modBaza::otvori(tPv("pv_druga"), konString(), false);
    PoglediVeze::napravi(druga, tPv("pv.proba"), pogledi(" WHERE Pv_Iznos > 1"));
    // This connection takes the other's schema and lets its own go; going back, it makes its
    // own again and leaves the other's.
    PoglediVeze::napravi(db(), tPv("pv.proba"), pogledi(" WHERE Pv_Iznos > 1"));
    EXPECT_EQ(semeProbe(), 1);
    PoglediVeze::napravi(db(), tPv("pv.proba"), pogledi(" WHERE Pv_Iznos > 5"));
    EXPECT_EQ(semeProbe(), 2);
    EXPECT_DOUBLE_EQ(zbir(druga), 1.25);

    modBaza::zatvori(tPv("pv_druga"));
    PoglediVeze::ukloni(db());
    EXPECT_EQ(semeProbe(), 0);
    EXPECT_TRUE(PoglediVeze::sema(db(), tPv("pv.proba")).isEmpty());
    EXPECT_NO_THROW(Sql::izvrsi(db(), tPv("DROP TABLE Pv_Probe")));
}

// A schema step that drops a column the kept views read goes in, and the program's own views
// are there again after it.
TEST_F(PoglediVezeDb, KorakSemeMenjaTabeluPogleda) {
    PoglediVeze::napravi(db(), tPv("pv.proba"), pogledi());
    const QString put = folder() + tPv("/schema.sql");
    QFile f(put);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("-- @verzija 1\nALTER TABLE Pv_Probe DROP COLUMN Pv_Naziv;\n");
    f.close();
    Shema::registruj({tPv("pv_modul"), 99, put, {}});
    EXPECT_NO_THROW(Shema::primeni(db()));
    EXPECT_TRUE(
        Sql::kolone(db(), tPv("Pv_Probe")).filter(tPv("Pv_Naziv"), Qt::CaseInsensitive).isEmpty());
    if (pg()) {
        EXPECT_EQ(semeProbe(), 0);
        EXPECT_FALSE(PoglediVeze::sema(db(), tPv("kartica")).isEmpty());
    } else {
        EXPECT_EQ(sacuvaniSqlite(), 0);
    }
    EXPECT_NO_THROW(Sql::skalar(db(), tPv("SELECT COUNT(*) FROM Q_Kartica")));
}

}  // namespace
