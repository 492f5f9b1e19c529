#include "core/Sesija.h"
#include "core/Sql.h"
#include "core/UdaljenaBaza.h"
#include "core/modBaza.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

class UdaljenaBazaDb : public test::BazaTest {
protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        udaljena = QStringLiteral("Provider=SQLite;Data Source=") + folder() + QStringLiteral("/udaljena.db");
        modBaza::postaviIzborLokacije([this]() -> std::optional<modBaza::IzabranaLokacija> {
            if (lokacija.isEmpty()) return std::nullopt;
            return modBaza::IzabranaLokacija{lokacija, QStringLiteral("Beograd")};
        });
        modBaza::postaviPrijavuNaUdaljenuBazu([this] {
            sesija().lngKorId = 42;
            sesija().lngKomId = 9;
            return prijavaUspeva;
        });
        Sql::izvrsi(db(), QStringLiteral("INSERT INTO Parametri (Par_Naziv, Par_Vrednost) VALUES ('mesto', 'lokalna')"));
    }
    void TearDown() override {
        modBaza::postaviIzborLokacije({});
        modBaza::postaviPrijavuNaUdaljenuBazu({});
        BazaTest::TearDown();
    }
    QString mesto() {
        return Sql::skalar(db(), QStringLiteral("SELECT Par_Vrednost FROM Parametri WHERE Par_Naziv = 'mesto'")).toString();
    }
    QString udaljena;
    QString lokacija;
    bool prijavaUspeva = true;
    test::TestRukovalac poruke;
};

TEST_F(UdaljenaBazaDb, BezIzboraNistaSeNeMenja) {
    EXPECT_FALSE(modBaza::PoveziNaUdaljeniServer());
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(mesto(), QStringLiteral("lokalna"));
}

TEST_F(UdaljenaBazaDb, NeuspelaPrijavaVracaPrethodnoStanje) {
    lokacija = udaljena;
    prijavaUspeva = false;
    EXPECT_TRUE(modBaza::PoveziNaUdaljeniServer());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Neuspe{na prijava!"));
    EXPECT_EQ(sesija().lngKorId, 1);
    EXPECT_EQ(sesija().lngKomId, 1);
    EXPECT_EQ(sesija().strKonekcija, konString());
    EXPECT_EQ(mesto(), QStringLiteral("lokalna"));
    EXPECT_EQ(modBaza::StatusServera(), QStringLiteral("Server: lokalni"));
}

TEST_F(UdaljenaBazaDb, NedostupnaBazaVracaPrethodnuVezu) {
    lokacija = QStringLiteral("Provider=SQLite;Data Source=") + folder() + QStringLiteral("/nema/folder/x.db");
    EXPECT_TRUE(modBaza::PoveziNaUdaljeniServer());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Greska pri konektovanju baze podataka "));
    EXPECT_EQ(mesto(), QStringLiteral("lokalna"));
}

TEST_F(UdaljenaBazaDb, PrelazakIPovratak) {
    if (jePostgres()) GTEST_SKIP() << "the site database here is a SQLite file";
    lokacija = udaljena;
    ASSERT_TRUE(modBaza::PoveziNaUdaljeniServer());
    EXPECT_EQ(poruke.poruke.back().tekst, QStringLiteral("Povezivanje sa dislociranim serverom uspe{no!"));
    EXPECT_EQ(modBaza::StatusServera(), QStringLiteral("Server: Beograd"));
    EXPECT_EQ(sesija().lngKorId, 42);
    EXPECT_EQ(mesto(), QString());  // the site's own, new database
    ASSERT_TRUE(modBaza::PoveziNaLokalniServer());
    EXPECT_EQ(poruke.poruke.back().tekst, QStringLiteral("Razvezivanje sa dislociranim serverom uspe{no!"));
    EXPECT_EQ(modBaza::StatusServera(), QStringLiteral("Server: lokalni"));
    EXPECT_EQ(mesto(), QStringLiteral("lokalna"));
}

}  // namespace
