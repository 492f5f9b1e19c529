#include "core/modStart.h"
#include "data/Sesija.h"
#include "tests/support/BazaTest.h"

#include <gtest/gtest.h>

using namespace zorel;

class ModStartDb : public test::BazaTest {};

// The interface language's id by its name; 0 for a name Jezici does not hold.
TEST_F(ModStartDb, JezikPoNazivu) {
    for (const auto& [naziv, id] :
         {std::pair{"Srpski_Cirilica", 2}, std::pair{"ENGLESKI", 3}, std::pair{"Francuski", 0}}) {
        sesija().strJezik = QString::fromLatin1(naziv);
        sesija().lngJzId = 7;
        modStart::PostaviJezik();
        EXPECT_EQ(sesija().lngJzId, id) << naziv;
    }
}

TEST(ModStart, VrstaDelatnosti) {
    modMetod::PostaviVrstuDelatnosti();
    EXPECT_EQ(sesija().strVrstaDelatnosti, QStringLiteral("AGENCIJA"));
    EXPECT_FALSE(sesija().blnUgostitelj);
}

// A value switched for a while comes back on every path, errors included.
TEST(Sesija, ZadrziVrednostVracaIPriGresci) {
    sesija().lngKomId = 1;
    try {
        ZadrziVrednost<int> g(sesija().lngKomId, 7);
        EXPECT_EQ(sesija().lngKomId, 7);
        throw std::runtime_error("greska");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(sesija().lngKomId, 1);
}
