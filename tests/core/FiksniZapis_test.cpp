#include "core/FiksniZapis.h"

#include <gtest/gtest.h>

using namespace zorel;

namespace {

// Control characters: a run inside becomes one space when it parts words, else it goes; at the
// ends it goes; the rest stays.
TEST(FiksniZapis, BezKontrolnih) {
    const struct {
        QString ulaz, izlaz;
    } slucajevi[] = {
        {QStringLiteral("bez njih"), QStringLiteral("bez njih")},
        {QString::fromLatin1("A\r\nB", 4), QStringLiteral("A B")},
        {QString::fromLatin1("Kragu\x01jevac", 12), QStringLiteral("Kragujevac")},
        {QString::fromLatin1("\0\x1a"
                             "A\tB\x1a",
                             6),
         QStringLiteral("A B")},
        {QString::fromLatin1("  A\x7f\x85 B  ", 9), QStringLiteral("  A  B  ")},
        {QString::fromUtf8("Đak\u2028škola"), QString::fromUtf8("Đak škola")},
        {QString::fromLatin1("\r\n\0", 3), QString()},
    };
    for (const auto& c : slucajevi) EXPECT_EQ(FiksniZapis::bezKontrolnih(c.ulaz), c.izlaz);
    // Code-page bytes: the five unassigned ones stand for C1 controls; 0x85 and 0x8A are
    // letters of the code page.
    const struct {
        QByteArray ulaz, izlaz;
    } bajtovi[] = {
        {QByteArray("\0\x1a"
                    "A\r\nB\x1a",
                    7),
         QByteArray("A B")},
        {QByteArray("A\x81\x83\x8a\x85"
                    "B\x98\x7f"),
         QByteArray("A\x8a\x85"
                    "B")},
        {QByteArray("A\x01\n\x02"
                    "B"),
         QByteArray("A B")},
        {QByteArray("\x88\x90"), QByteArray()},
    };
    for (const auto& c : bajtovi) EXPECT_EQ(FiksniZapis::bezKontrolnih(c.ulaz), c.izlaz);
}

TEST(FiksniZapis, Polja) {
    QByteArray z;
    FiksniZapis::levo(z, QByteArray("Ime\r\nprezime"), 8);
    EXPECT_EQ(z, QByteArray("Ime prez"));
    z.clear();
    FiksniZapis::levo(z, QByteArray("A\0", 2), 3);
    EXPECT_EQ(z, QByteArray("A  "));
    z.clear();
    EXPECT_TRUE(FiksniZapis::desno(z, QByteArray("97\n"), 2, ' '));
    EXPECT_EQ(z, QByteArray("97"));
    EXPECT_TRUE(FiksniZapis::desno(z, QByteArray("5"), 3, '0'));
    EXPECT_EQ(z, QByteArray("97005"));
    EXPECT_FALSE(FiksniZapis::desno(z, QByteArray("1\n23"), 3, '0'));
    EXPECT_EQ(z, QByteArray("97005"));
}

}  // namespace
