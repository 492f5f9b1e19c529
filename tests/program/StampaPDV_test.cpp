// The assembled program and the statutory helpers of clsStampa: the VAT return reached by name
// with an int (as the VAT register calls it), the sales exports and screen entries declared and
// started from the menu, the layout and the agent's procedure in their registries.
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QApplication>
#include <QWidget>
#include <memory>

using namespace zorel;

namespace {

#define S QStringLiteral

class ProgramStampaPDVDb : public test::BazaTest {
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

constexpr const char* kClanovi[] = {
    "Odstampaj_PDV",
    "Odstampaj_PDV_Stari",
    "NapraviIzvestajZaIMS_Kupci",
    "NapraviIzvestajZaIMS_Roba",
    "NapraviIzvestajZaIMS_Promet",
    "PrikaziIzvestajZaDadezari",
    "PrikaziKategorijeRoba",
    "PrikaziMagacionerskiLager",
    "PrikaziKEPUZaUslugeUMaloprodaji",
    "PrikaziPrenosnicuZaMagacionera",
    "PrikaziInternoTrebovanjeZaMagacionera",
    "PrikaziPrometPoPlatnimKarticama",
    "PrikaziGradjevinskiIzvod",
    "PrikaziPoslatuPostu",
};

TEST_F(ProgramStampaPDVDb, ClanoviSuUlazi) {
    const QStringList ulazi = modMetod::Ulazi(S("clsStampa"));
    for (const char* clan : kClanovi) {
        SCOPED_TRACE(clan);
        EXPECT_TRUE(ulazi.contains(QLatin1String(clan)));
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(S("clsStampa.") + QLatin1String(clan)));
    }
    EXPECT_TRUE(report::nadjiIzvestaj(S("rptPDV")));
    EXPECT_TRUE(KatalogProcedura::postoji(S("s_Izvestaji_Prodaja_Akvizitera")));
    EXPECT_EQ(Sql::skalar(db(), S("SELECT COUNT(*) FROM Parametri WHERE Par_Naziv = 'DADEZARI PIB' "
                                  "AND Par_Vrednost = ''"))
                  .toInt(),
              1);
}

// As the VAT register calls it: by name, with an int.
TEST_F(ProgramStampaPDVDb, PrijavaPoImenu) {
    const int zop = Sql::skalar(db(),
                                S("INSERT INTO Zag_Obr_PDV (Kom_Id, Zop_Red_Br, Zop_Br_Dok, "
                                  "Zop_Datum_Od, Zop_Datum_Do, Zop_Datum_Obracuna) VALUES "
                                  "(1, 1, '0001/11', :d, :d, :d) RETURNING Zop_Id"),
                                {{S("d"), QDate(2011, 3, 31).startOfDay()}})
                        .toInt();
    std::unique_ptr<QObject> st(modMetod::NapraviFormu(S("clsStampa")));
    ASSERT_TRUE(st);
    EXPECT_TRUE(QMetaObject::invokeMethod(st.get(), "Odstampaj_PDV", Q_ARG(int, zop)));
    EXPECT_EQ(predato, 1);
    EXPECT_TRUE(poruke.poruke.empty());
}

// From the menu: the exports ask the period (cancelled: nothing more), the producer's unset
// parameter says so, the warehouse keeper's stock is modal and the other screens open beside.
TEST_F(ProgramStampaPDVDb, IzMenija) {
    test::OdgovoriIzbora izbori;
    for (const char* clan :
         {"NapraviIzvestajZaIMS_Kupci", "NapraviIzvestajZaIMS_Roba", "NapraviIzvestajZaIMS_Promet",
          "PrikaziPrometPoPlatnimKarticama", "PrikaziGradjevinskiIzvod", "PrikaziPoslatuPostu",
          "Odstampaj_PDV_Stari"})
        modMetod::PokreniMetod(S("clsStampa"), QLatin1String(clan), 0, 0);
    EXPECT_EQ(izbori.prikazane, std::vector<QString>(4, S("Izb_Dana")));
    EXPECT_TRUE(poruke.poruke.empty());
    modMetod::PokreniMetod(S("clsStampa"), S("PrikaziIzvestajZaDadezari"), 0, 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, S("Dadezari"));

    izbori.prikazane.clear();
    modMetod::PokreniMetod(S("clsStampa"), S("PrikaziMagacionerskiLager"), 0, 0);
    EXPECT_EQ(izbori.prikazane, std::vector<QString>{S("F_SLG")});
    for (const auto& [clan, forma] :
         {std::pair{"PrikaziKategorijeRoba", "F_Grp_List"},
          std::pair{"PrikaziKEPUZaUslugeUMaloprodaji", "Pre_KEPO"},
          std::pair{"PrikaziPrenosnicuZaMagacionera", "F_Prenosnica_Lista"},
          std::pair{"PrikaziInternoTrebovanjeZaMagacionera", "F_Interno_Trebovanje_Lista"}}) {
        SCOPED_TRACE(clan);
        modMetod::PokreniMetod(S("clsStampa"), QLatin1String(clan), 0, 0);
        QWidget* w = modMetod::OtvorenaForma(QLatin1String(forma));
        ASSERT_NE(w, nullptr);
        w->close();
        QApplication::processEvents();
    }
    EXPECT_EQ(poruke.poruke.size(), 1u);
}

}  // namespace
