// The assembled program and the statutory forms of a payroll run: the members are declared
// entry points, off the list of names to come, with their layouts and procedures; from the menu
// each asks for the run (none chosen prints and says nothing); the OD form first wants the
// firm's enterprise kind.
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/RegistarIzvestaja.h"

using namespace zorel;

namespace {

#define S QStringLiteral

class ProgramStampaObrazacaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        okvirStampe::postaviPredaju([this](auto, bool) { ++predato; });
    }
    void TearDown() override {
        okvirStampe::postaviPredaju({});
        BazaTest::TearDown();
    }
    test::TestRukovalac poruke;
    int predato = 0;
};

TEST_F(ProgramStampaObrazacaDb, ClanoviSuUlazi) {
    const QStringList ulazi = modMetod::Ulazi(S("clsStampa"));
    for (const char* clan :
         {"Odstampaj_OPJ_Jan_2005", "Odstampaj_OPJ_Specifikaciju", "Odstampaj_OD_Specifikaciju",
          "Odstampaj_OD_Novi_Radnici", "Odstampaj_OD_Novi_Osnivaci", "Odstampaj_OD_Novi",
          "Odstampaj_OD_Stari", "Odstampaj_OD_NoviXX", "Odstampaj_OD_1", "Odstampaj_NZ_1"}) {
        SCOPED_TRACE(clan);
        EXPECT_TRUE(ulazi.contains(QLatin1String(clan)));
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(S("clsStampa.") + QLatin1String(clan)));
    }
    for (const char* r : {"rptOPJ_Jan_2005", "rptOPJ_Spec", "rptOD1", "rptNZ1", "rptODNovi"})
        EXPECT_TRUE(report::nadjiIzvestaj(QLatin1String(r))) << r;
    for (const char* p :
         {"s_Obracuni_Plata_OPJ_Iznosi", "s_Obracuni_Plata_OPJ_Broj_Plata",
          "s_Obracuni_Plata_OPJ_Premije", "s_Obracuni_Plata_NZ1", "s_Obracuni_Plata_OD1_Elementi",
          "s_Obracuni_Plata_OPJ_Spec", "s_Obracuni_Plata_OD_Spec",
          "s_Stavke_Plata_Daj_Broj_Radnika_Po_Elementu"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(p))) << p;
}

// The menu's "Obrasci" entries and the run's forms ask for the run; cancelled, nothing is
// printed or said. The OD form without the firm's enterprise kind says so and asks nothing.
TEST_F(ProgramStampaObrazacaDb, IzMenijaPitaZaObracun) {
    test::OdgovoriIzbora izbori;
    for (const char* naziv : {"Specifikacija uz OD obrazac", "Obrazac NZ-1"})
        EXPECT_TRUE(test::PokreniIzMenija(db(), QString::fromUtf8(naziv))) << naziv;
    for (const char* clan :
         {"Odstampaj_OPJ_Jan_2005", "Odstampaj_OPJ_Specifikaciju", "Odstampaj_OD_1"})
        modMetod::PokreniMetod(S("clsStampa"), QLatin1String(clan), 0, 0);
    EXPECT_EQ(izbori.prikazane, std::vector<QString>(5, S("F_Obracun_Plata_Izbor")));
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(predato, 0);
    for (const char* clan : {"Odstampaj_OD_Novi_Radnici", "Odstampaj_OD_Novi_Osnivaci"}) {
        SCOPED_TRACE(clan);
        poruke.poruke.clear();
        modMetod::PokreniMetod(S("clsStampa"), QLatin1String(clan), 0, 0);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, S("Vrsta preduze}a nije uneta!"));
    }
    EXPECT_EQ(izbori.prikazane.size(), 5u);
    const int vpr =
        Sql::skalar(db(), S("INSERT INTO Podvrste_Pravnih_Lica (Vpr_NAZIV) VALUES ('DOO') "
                            "RETURNING Vpr_Id"))
            .toInt();
    Sql::izvrsi(db(),
                S("UPDATE Pravna_Lica SET Vpr_Id = :v WHERE Pl_Id = (SELECT Pl_Id FROM "
                  "Komitenti WHERE Kom_Id = 1)"),
                {{S("v"), vpr}});
    poruke.poruke.clear();
    for (const char* clan : {"Odstampaj_OD_Novi_Radnici", "Odstampaj_OD_Novi_Osnivaci"})
        modMetod::PokreniMetod(S("clsStampa"), QLatin1String(clan), 0, 0);
    EXPECT_EQ(izbori.prikazane, std::vector<QString>(7, S("F_Obracun_Plata_Izbor")));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
