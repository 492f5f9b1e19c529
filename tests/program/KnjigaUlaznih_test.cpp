// The incoming invoice book as the program starts it: the cost types' list, dialog and chooser
// are built and reached by name, their procedures and the split's total are in the catalogue,
// the chooser opened as a goods invoice opens it answers 0 when cancelled, and the opening
// balance makes its supplier lines as book entries.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "ledger/nalozi/PrenosPocetnogStanja.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QWidget>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class KnjigaUlaznihProgramDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    test::TestRukovalac poruke;
};

TEST_F(KnjigaUlaznihProgramDb, TipoviTroskovaIZbirRaspodele) {
    for (const char* ime : {"F_Ur_Tip_Lista", "F_Ur_Tip_Det"})
        EXPECT_TRUE(modMetod::jeRegistrovana(QLatin1String(ime))) << ime;
    EXPECT_TRUE(sifarnici::imaIzbor(s("F_Ur_Tip_Izbor")));
    for (const char* ime :
         {"s_Tipovi_Ulaznih_Racuna_Lista", "s_Tipovi_Ulaznih_Racuna_Vidi",
          "s_Tipovi_Ulaznih_Racuna_Dodaj", "s_Tipovi_Ulaznih_Racuna_Izmeni",
          "s_Tipovi_Ulaznih_Racuna_Brisi", "s_Tipovi_Ulaznih_Racuna_Nadji_Po_Oznaci",
          "s_Tipovi_Ulaznih_Racuna_Nadji_Neodbitni_Po_Oznaci", "s_Zu_Rac_Sabiranje_Troskova"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(ime))) << ime;

    // The chooser opened by name with a type on the list: cancelled, it answers none.
    Sql::izvrsi(db(), s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka) VALUES "
                        "('Zakup', 'ZAK')"));
    int prikazano = 0;
    Modalno::postaviRukovaoca([&](QObject*) {
        ++prikazano;
        return 0;
    });
    std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(s("F_Ur_Tip_Izbor")));
    ASSERT_TRUE(izbor);
    Modalno::PrikaziModalno(izbor.get());
    EXPECT_EQ(prikazano, 1);
    EXPECT_EQ(izbor->property("Tur_Id").toInt(), 0);

    // The split's total through the catalogue: the cost rows with cents into the header.
    const int zurId =
        Sql::skalar(db(), s("INSERT INTO Zu_Rac (Kom_Id, Zur_Br_Dok) VALUES (1, 'T') RETURNING "
                            "Zur_Id"))
            .toInt();
    for (const auto& [iznos, porez] : {std::pair{1000.00, 166.67}, std::pair{234.56, 39.09}})
        Sql::izvrsi(db(),
                    s("INSERT INTO UR_Troskovi (Zur_Id, Por_Id, Ut_Iznos, Ut_Porez) VALUES (:z, "
                      "4, :i, :p)"),
                    {{s("z"), zurId}, {s("i"), iznos}, {s("p"), porez}});
    ASSERT_TRUE(clsZurKnjiga().SabiranjeTroskova(zurId));
    clsZurKnjiga z;
    ASSERT_TRUE(z.PostaviSvojstva(zurId));
    EXPECT_NEAR(z.dblVrednost, 1234.56, 0.005);
    EXPECT_NEAR(z.dblPorez, 205.76, 0.005);
    EXPECT_EQ(z.lngBrojTroskova, 2);
    EXPECT_TRUE(PrenosPocetnogStanja::knjige().sadrzi(PrenosPocetnogStanja::kUlazne));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
