#include "core/Sesija.h"
#include "core/modStart.h"

#include <gtest/gtest.h>

using namespace zorel;

TEST(ModStart, JezikPoNazivu) {
    sesija().strJezik = QStringLiteral("Srpski_Cirilica");
    QString trazen;
    for (const auto& [vraca, ocekivano] : {std::pair{5, 5}, std::pair{-1, 0}}) {
        modStart::postaviNalazacJezika([&, v = vraca](const QString& n) {
            trazen = n;
            return v;
        });
        modStart::PostaviJezik();
        EXPECT_EQ(sesija().lngJzId, ocekivano);
        EXPECT_EQ(trazen, QStringLiteral("Srpski_Cirilica"));
    }
    modStart::postaviNalazacJezika({});
    modStart::PostaviJezik();
    EXPECT_EQ(sesija().lngJzId, 0);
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
