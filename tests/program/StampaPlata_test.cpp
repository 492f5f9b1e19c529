// The assembled program and the payroll run's prints: each member of clsStampa is a declared
// entry point (started from the menu it asks for the run; none chosen prints and says nothing),
// an undeclared member answers "Meni nije definisan", and the layouts are in the registry.
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/RegistarIzvestaja.h"

using namespace zorel;

namespace {

#define S QStringLiteral

class ProgramStampaPlataDb : public test::BazaTest {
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

TEST_F(ProgramStampaPlataDb, ClanoviSuUlazi) {
    const QStringList ulazi = modMetod::Ulazi(S("clsStampa"));
    for (const char* clan : {"StampaZbirnogObracunaPlata", "OdstampajListuPlata",
                             "StampaSvihListica", "StampaListica"}) {
        SCOPED_TRACE(clan);
        EXPECT_TRUE(ulazi.contains(QLatin1String(clan)));
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(S("clsStampa.") + QLatin1String(clan)));
    }
    for (const char* r : {"rptPlataZbirno", "rptListaPlata", "rptPlata"})
        EXPECT_TRUE(report::nadjiIzvestaj(QLatin1String(r))) << r;
    for (const char* p :
         {"s_Obracuni_Plata_Zbirni_Obracun", "s_Plate_Lista", "s_Plate_Vidi",
          "s_Stavke_Plata_Lista", "s_Stavke_Plata_Lista_Obracuna", "s_Uplate_Rata_Kredita_Izbor",
          "s_Tekuci_Racuni_Lista", "s_Plate_Daj_Id", "s_Radi_Vidi_Obracuna",
          "s_Uplate_Rata_Kredita_Izbor_Obracuna", "s_Plate_Racuni_Obracuna"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(p))) << p;
}

// From the menu each member asks for the run (the slip also for the employee); cancelled,
// nothing is printed and nothing said but the slip's missing employee.
TEST_F(ProgramStampaPlataDb, IzMenijaPitaZaObracun) {
    test::OdgovoriIzbora izbori;
    for (const char* clan :
         {"StampaZbirnogObracunaPlata", "OdstampajListuPlata", "StampaSvihListica"})
        modMetod::PokreniMetod(S("clsStampa"), QLatin1String(clan), 0, 0);
    EXPECT_EQ(izbori.prikazane, std::vector<QString>(3, S("F_Obracun_Plata_Izbor")));
    EXPECT_TRUE(poruke.poruke.empty());
    izbori.prikazane.clear();
    modMetod::PokreniMetod(S("clsStampa"), S("StampaListica"), 0, 0);
    EXPECT_EQ(izbori.prikazane,
              (std::vector<QString>{S("F_Obracun_Plata_Izbor"), S("F_Radnici_Izbor")}));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Nepostoje}i radnik!"));
    EXPECT_EQ(predato, 0);

    poruke.poruke.clear();
    modMetod::PokreniMetod(S("clsStampa"), S("FolderListica"), 0, 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Meni nije definisan"));
}

}  // namespace
