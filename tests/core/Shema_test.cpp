#include "data/Shema.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "tests/support/BazaTest.h"

#include <QFile>

using namespace zorel;

namespace {

class ShemaDb : public test::BazaTest {
  protected:
    void TearDown() override {
        Shema::odjavi(QStringLiteral("proba"));
        BazaTest::TearDown();
    }
    void pisi(const QByteArray& tekst) {
        QFile f(putanja());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(tekst);
    }
    QString putanja() const { return folder() + QStringLiteral("/schema.sql"); }
    void registruj(std::function<void(const QSqlDatabase&, int)> seme = {}) {
        Shema::registruj({QStringLiteral("proba"), 99, putanja(), std::move(seme)});
    }
    bool imaTabelu(const QString& t) { return !Sql::kolone(db(), t).isEmpty(); }
};

TEST_F(ShemaDb, NovaBazaImaSemuIPonovnaPrimenaNistaNeMenja) {
    EXPECT_EQ(Shema::verzija(db(), QStringLiteral("core")), 2);
    EXPECT_TRUE(imaTabelu(QStringLiteral("Parametri")));
    EXPECT_TRUE(imaTabelu(QStringLiteral("Ponovljeni_Brojevi")));
    Sql::izvrsi(db(), QStringLiteral("INSERT INTO Parametri (Par_Naziv) VALUES ('x')"));
    Shema::primeni(db());
    EXPECT_EQ(
        Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM Parametri WHERE Par_Naziv = 'x'"))
            .toInt(),
        1);
}

// Opening a database that holds every version passes the sections over without a transaction
// each: the version table's own (and on PostgreSQL the references' check) is all it opens,
// however many folders there are.
TEST_F(ShemaDb, PrimenjenaSemaBezTransakcijePoDelu) {
    TestKuka::resetuj();
    Shema::primeni(db());
    EXPECT_LE(TestKuka::brojTacaka(), 4);
    TestKuka::resetuj();
}

// Each version goes in whole with its seeds, or not at all; a later start applies what is new.
TEST_F(ShemaDb, VerzijeSePrimenjujuCeleIRedom) {
    std::vector<int> semena;
    pisi(
        "-- @verzija 1\n"
        "CREATE TABLE Proba_A (Pa_Id @ID@, Pa_Naziv VARCHAR(40));\n"
        "INSERT INTO Proba_A (Pa_Naziv) VALUES ('seme; sa tackom-zarezom');\n"
        "-- @verzija 2\n"
        "CREATE TABLE Proba_B (Pb_Id @ID@, Pb_Datum DATETIME);\n"
        "INSERT INTO Nepostojeca VALUES (1);\n");
    registruj([&](const QSqlDatabase&, int v) { semena.push_back(v); });
    try {
        Shema::primeni(db());
        ADD_FAILURE() << "no error";
    } catch (const Greska& g) {
        EXPECT_TRUE(g.opis().contains(QStringLiteral("epostojeca"), Qt::CaseInsensitive))
            << g.opis().toStdString();
    }
    EXPECT_EQ(Shema::verzija(db(), QStringLiteral("proba")), 1);
    EXPECT_TRUE(imaTabelu(QStringLiteral("Proba_A")));
    EXPECT_FALSE(imaTabelu(QStringLiteral("Proba_B")));
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT Pa_Naziv FROM Proba_A")).toString(),
              QStringLiteral("seme; sa tackom-zarezom"));

    pisi(
        "-- @verzija 1\n"
        "CREATE TABLE Proba_A (Pa_Id @ID@, Pa_Naziv VARCHAR(40));\n"
        "INSERT INTO Proba_A (Pa_Naziv) VALUES ('seme; sa tackom-zarezom');\n"
        "-- @verzija 2\n"
        "CREATE TABLE Proba_B (Pb_Id @ID@, Pb_Datum DATETIME);\n");
    Shema::primeni(db());
    EXPECT_EQ(Shema::verzija(db(), QStringLiteral("proba")), 2);
    EXPECT_TRUE(imaTabelu(QStringLiteral("Proba_B")));
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM Proba_A")).toInt(), 1);
    EXPECT_EQ(semena, (std::vector<int>{1, 2}));
    // The schema's spelling of names comes back from either engine.
    EXPECT_EQ(Sql::kolone(db(), QStringLiteral("proba_b")),
              (QStringList{QStringLiteral("Pb_Id"), QStringLiteral("Pb_Datum")}));
}

// A statement marked for the server runs there alone: SQLite has no such statement (it would
// fail) and passes it over; the statements around it run on both.
TEST_F(ShemaDb, IskazSamoZaServer) {
    pisi(
        "-- @verzija 1\n"
        "CREATE TABLE Proba_S (Ps_Id @ID@, Ps_Broj INTEGER);\n"
        "@POSTGRESQL@ ALTER TABLE Proba_S ALTER COLUMN Ps_Broj SET STATISTICS 321;\n"
        "INSERT INTO Proba_S (Ps_Broj) VALUES (7);\n");
    registruj();
    Shema::primeni(db());
    EXPECT_EQ(Shema::verzija(db(), QStringLiteral("proba")), 1);
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT Ps_Broj FROM Proba_S")).toInt(), 7);
    if (Dijalekt::motor(db()) == Dijalekt::Motor::PostgreSQL) {
        EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT attstattarget FROM pg_attribute WHERE "
                                                   "attrelid = 'proba_s'::regclass AND attname = "
                                                   "'ps_broj'"))
                      .toInt(),
                  321);
    }
}

}  // namespace

namespace {

// Truth columns hold -1 / 0 on both engines and filter as the callers write them ("= 1").
TEST_F(ShemaDb, LogickaKolona) {
    Shema::izvrsiDdl(
        db(),
        QStringLiteral("CREATE TABLE Proba_L (Pl_Id @ID@, Pl_Default LOGICKI, Pl_Broj INTEGER);"));
    for (const QVariant& v : {QVariant(true), QVariant(false), QVariant()})
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Proba_L (Pl_Default, Pl_Broj) VALUES (:d, 1)"),
                    {{QStringLiteral("d"), v}});
    RecordSet rs =
        Sql::upit(db(), QStringLiteral("SELECT Pl_Default, Pl_Broj FROM Proba_L ORDER BY Pl_Id"));
    EXPECT_EQ(rs.Fields(QStringLiteral("Pl_Default")).Type(), AdoTip::adBoolean);
    EXPECT_EQ(rs.Fields(QStringLiteral("Pl_Broj")).Type(), AdoTip::adInteger);
    EXPECT_EQ(rs.value(0), QVariant(-1));
    struct Slucaj {
        const char* filter;
        int redova;
    };
    for (const Slucaj& s :
         {Slucaj{"Pl_Default = 1", 1}, Slucaj{"Pl_Default = -1", 1}, Slucaj{"Pl_Default = 0", 1},
          Slucaj{"Pl_Default <> 0", 1}, Slucaj{"Pl_Broj = -1", 0}}) {
        rs.setFilter(QLatin1String(s.filter));
        EXPECT_EQ(rs.RecordCount(), s.redova) << s.filter;
    }
}

}  // namespace

namespace {

// DDL run as a plain statement is seen by the catalogue at once.
TEST_F(ShemaDb, KatalogVidiIzmenuTabele) {
    Shema::izvrsiDdl(db(), QStringLiteral("CREATE TABLE Proba_K (Pk_Id @ID@);"));
    EXPECT_EQ(Sql::kolone(db(), QStringLiteral("Proba_K")).size(), 1);
    Sql::izvrsi(db(), QStringLiteral("ALTER TABLE Proba_K ADD COLUMN Pk_Naziv VARCHAR(10)"));
    EXPECT_EQ(Sql::kolone(db(), QStringLiteral("Proba_K")),
              (QStringList{QStringLiteral("Pk_Id"), QStringLiteral("Pk_Naziv")}));
}

}  // namespace
