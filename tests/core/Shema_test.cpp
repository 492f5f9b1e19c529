#include "core/Greska.h"
#include "core/Shema.h"
#include "core/Sql.h"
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
    EXPECT_EQ(Shema::verzija(db(), QStringLiteral("core")), 1);
    EXPECT_TRUE(imaTabelu(QStringLiteral("Parametri")));
    Sql::izvrsi(db(), QStringLiteral("INSERT INTO Parametri (Par_Naziv) VALUES ('x')"));
    Shema::primeni(db());
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM Parametri")).toInt(), 1);
}

// Each version goes in whole with its seeds, or not at all; a later start applies what is new.
TEST_F(ShemaDb, VerzijeSePrimenjujuCeleIRedom) {
    std::vector<int> semena;
    pisi("-- @verzija 1\n"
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
        EXPECT_TRUE(g.opis().contains(QStringLiteral("epostojeca"), Qt::CaseInsensitive)) << g.opis().toStdString();
    }
    EXPECT_EQ(Shema::verzija(db(), QStringLiteral("proba")), 1);
    EXPECT_TRUE(imaTabelu(QStringLiteral("Proba_A")));
    EXPECT_FALSE(imaTabelu(QStringLiteral("Proba_B")));
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT Pa_Naziv FROM Proba_A")).toString(),
              QStringLiteral("seme; sa tackom-zarezom"));

    pisi("-- @verzija 1\n"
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

}  // namespace
