/*
 * Checks that strTipKase of the session reads "GALEB" without this test setting it.
 */
#include "core/Sesija.h"
#include <gtest/gtest.h>

TEST(Sesija, PodrazumevaneVrednosti) {
    EXPECT_EQ(zorel::sesija().strTipKase, QStringLiteral("GALEB"));
}
