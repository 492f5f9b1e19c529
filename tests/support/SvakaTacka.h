// Whole or nothing, proven: the action runs with the n-th data call failing, n = 1, 2, ...
// until it passes them all; each failed run must fail and leave the digest as it was.
#pragma once
#include "data/TestKuka.h"

#include <gtest/gtest.h>
#include <QString>
#include <functional>

namespace zorel::test {

// The data calls the action passed once no call failed; 0 after a failure of the proof.
inline int uSvakojTacki(const std::function<QString()>& otisak, const std::function<bool()>& radnja,
                        int najvise = 200) {
    const QString pre = otisak();
    for (int n = 1; n < najvise; ++n) {
        TestKuka::resetuj();
        TestKuka::postavi(n);
        const bool uspelo = radnja();
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        if (!palo) {
            EXPECT_TRUE(uspelo) << "bez greske, tacka " << n;
            return n - 1;
        }
        EXPECT_FALSE(uspelo) << "tacka " << n;
        EXPECT_EQ(otisak(), pre) << "tacka " << n;
    }
    ADD_FAILURE() << "radnja ne prolazi";
    return 0;
}

}  // namespace zorel::test
