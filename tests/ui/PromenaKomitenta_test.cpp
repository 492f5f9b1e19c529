#include "core/PromenaKomitenta.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"

#include <gtest/gtest.h>
#include <QWidget>

using namespace zorel;

TEST(PromenaKomitenta, OdustajanjeIPromena) {
    sesija().lngKorId = 3;
    sesija().lngKomId = 1;
    sesija().lngLogId = 10;
    int izabran = 0;
    int prikazan = 0;
    auto registrovana = modOpsti::postaviPromenuKomitenta({[&](bool postavi) {
                                                               EXPECT_FALSE(postavi);
                                                               return izabran;
                                                           },
                                                           [](int korId) { return 100 + korId; },
                                                           [&] { ++prikazan; }});
    QWidget forma;
    forma.show();

    modOpsti::PromeniKomitenta();  // the chooser closed without a firm
    EXPECT_TRUE(forma.isVisible());
    EXPECT_EQ(sesija().lngKomId, 1);
    EXPECT_EQ(sesija().lngLogId, 10);
    EXPECT_EQ(prikazan, 0);

    izabran = 4;
    modOpsti::PromeniKomitenta();
    EXPECT_FALSE(forma.isVisible());
    EXPECT_EQ(sesija().lngKomId, 4);
    // The second hook is passed lngKorId, so 100 + 3 gives 103; passing the chosen firm would give
    // 104.
    EXPECT_EQ(sesija().lngLogId, 103);
    EXPECT_EQ(prikazan, 1);
    // The registered hooks back: the sign-in tests of this executable change firms through them.
    modOpsti::postaviPromenuKomitenta(std::move(registrovana));
}
