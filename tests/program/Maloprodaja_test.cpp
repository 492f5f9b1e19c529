// The assembled program and the retail invoice: the sides earlier folders declare for it are
// installed at start-up and answer from real invoices (the advances' closing reads the value
// and the tax groups, the type-level lists the lines, the stock choosers add a line).
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "sales/avansi/MaloprodajniRacuni.h"
#include "stock/dokumenti/StavkeDokumenta.h"
#include "stock/izbor/VisestrukiIzbor.h"
#include "tests/program/Dokumenti.h"

using namespace zorel;

namespace {

class ProgramMaloprodajaDb : public test::ProgramDokumentiDb {};

TEST_F(ProgramMaloprodajaDb, StraneMaloprodajnogRacuna) {
    ASSERT_TRUE(MaloprodajniRacuni::postoje());
    ASSERT_NE(VisestrukiIzbor::maloprodajniRacun(), nullptr);
    const StavkeDokumenta::Izvor* izvor = StavkeDokumenta::nadji(QStringLiteral("MPR"));
    ASSERT_NE(izvor, nullptr);

    sesija().lngKorId = 1;
    clsZaglavljeMLPracuna z;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti());
    const int zimId = z.Dodaj();
    ASSERT_GT(zimId, 0);
    const int a = roba("A");
    VisestrukiIzbor::StavkaMLP s;
    s.lngZimId = zimId;
    s.lngRobId = a;
    s.lngPorId = 4;
    s.lngZlgId = lager;
    s.dblKolicina = 3.333;
    s.dblProdCen = 99.99;
    const int simId = VisestrukiIzbor::maloprodajniRacun()->Dodaj(s);
    ASSERT_GT(simId, 0);
    ASSERT_TRUE(VisestrukiIzbor::maloprodajniRacun()->Izmeni(simId, s));

    // 3.333 x 99.99 = 333.26667: the value read rounded to the cent.
    EXPECT_EQ(MaloprodajniRacuni::Vrednost(zimId), std::optional<double>(333.27));
    EXPECT_EQ(MaloprodajniRacuni::Vrednost(zimId + 1), std::nullopt);
    RecordSet g = MaloprodajniRacuni::GrupnoPoPorezima(zimId);
    ASSERT_EQ(g.RecordCount(), 1);
    EXPECT_EQ(g.value(QStringLiteral("Tr_Id")).toInt(), 13);
    EXPECT_EQ(g.value(QStringLiteral("Por_Id")).toInt(), 4);
    EXPECT_DOUBLE_EQ(g.value(QStringLiteral("Por_Stopa")).toDouble(), 20);
    EXPECT_NEAR(g.value(QStringLiteral("Iznos")).toDouble(), 333.26667, 1e-9);

    RecordSet st = izvor->stavke(db(), 1, zimId);
    ASSERT_EQ(st.RecordCount(), 1);
    EXPECT_EQ(st.value(QStringLiteral("Sifra")).toString(), QStringLiteral("A"));
    EXPECT_NEAR(st.value(QStringLiteral("Kol_Izl")).toDouble(), 3.333, 1e-12);
    EXPECT_NEAR(st.value(QStringLiteral("Prod_Cena")).toDouble(), 99.99, 1e-12);
    EXPECT_EQ(izvor->stavke(db(), 2, zimId).RecordCount(), 0);  // another firm's: none
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
