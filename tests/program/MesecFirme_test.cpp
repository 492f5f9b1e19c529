// A firm's month made from a seed through the program's classes, without a message shown, and
// its books reconciled after it (ProveraMeseca.h: the cards, the vouchers, stock against the
// ledger, the partners, the VAT calculation and the invoice books by rate, the trade book, the
// takings, the trial balance); then the unposting of everything in reverse order back to the
// opening state. A failing seed names itself.
#include "tests/support/MesecFirme.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "tests/support/BazaTest.h"
#include "tests/support/ProveraMeseca.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

class MesecFirmeDb : public test::BazaTest, public ::testing::WithParamInterface<unsigned> {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2026, 3, 31), QTime(18, 0)); });
    }
    void TearDown() override {
        Sat::postavi({});
        sesija().lngKomId = 1;
        sesija().lngKasId = 0;
        BazaTest::TearDown();
    }

    double broj(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toDouble();
    }

    test::TestRukovalac poruke;
};

TEST_P(MesecFirmeDb, KnjigeSeSlazu) {
    const unsigned seme = GetParam();
    SCOPED_TRACE(testing::Message() << "seme " << seme);
    test::MesecFirme m(db(), seme);
    ASSERT_TRUE(m.napravi()) << "seme " << seme << ": " << m.greska().toStdString() << " / "
                             << (poruke.poruke.empty() ? std::string()
                                                       : poruke.poruke.back().tekst.toStdString());

    EXPECT_TRUE(poruke.poruke.empty())
        << "seme " << seme << ": " << poruke.poruke.front().tekst.toStdString();

    // Every book of the month agrees with the others.
    for (const std::string& r : test::ProveriKnjigeMeseca(db(), m)) ADD_FAILURE() << r;

    // Unposting in reverse order: back to the opening stock, then to nothing.
    ASSERT_TRUE(m.rasknjiziDo(m.otvaranje()))
        << "seme " << seme << ": " << m.greska().toStdString();
    const test::MesecFirme::Stanje stanje = m.pozicije();
    ASSERT_EQ(stanje.size(), m.stanjeOtvaranja().size()) << "seme " << seme;
    for (const auto& [k, v] : stanje) {
        const auto it = m.stanjeOtvaranja().find(k);
        ASSERT_NE(it, m.stanjeOtvaranja().end()) << "seme " << seme;
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_NEAR(v[i], it->second[i], 1e-6)
                << "seme " << seme << ", lager " << k.first << " roba " << k.second << " kolona "
                << i << ": posle rasknjizavanja " << v[i] << ", otvaranje " << it->second[i];
    }
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Stv_Kn")), 0) << "seme " << seme;
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Zag_Kn")), 0) << "seme " << seme;
    ASSERT_TRUE(m.rasknjiziDo(0)) << "seme " << seme << ": " << m.greska().toStdString();
    EXPECT_TRUE(m.pozicije().empty()) << "seme " << seme;
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Q_Testiranje_Kartica")), 0) << "seme " << seme;
}

INSTANTIATE_TEST_SUITE_P(Seme, MesecFirmeDb, ::testing::Range(1u, 21u));

}  // namespace
