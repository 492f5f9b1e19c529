// Imported numbers and texts: what each range takes and refuses, from texts, values and
// doubles, with the row named in the refusal; control characters dropped from texts.
#include "core/ProveraUvoza.h"
#include "data/Greska.h"

#include <gtest/gtest.h>

#include <limits>
#include "data/Tekst.h"

using namespace zorel;
using ProveraUvoza::Opseg;

namespace {

// The refusal's text, empty when the value was taken.
QString odbijeno(const std::function<void()>& f) {
    try {
        f();
    } catch (const Greska& e) {
        EXPECT_EQ(e.izvor(), ProveraUvoza::kIzvor);
        return e.opis();
    }
    return {};
}

TEST(ProveraUvoza, BrojIzTeksta) {
    const struct {
        const char* tekst;
        Opseg opseg;
        double vrednost;  // when taken
        const char* poruka;
    } slucajevi[] = {
        {"12.34", Opseg::NeNegativan, 12.34, ""},
        {" 0,05 ", Opseg::NeNegativan, 0.05, ""},
        {"", Opseg::NeNegativan, 0, ""},
        {"-1250.75", Opseg::Konacan, -1250.75, ""},
        {"99.5", Opseg::Procenat, 99.5, ""},
        {"nan", Opseg::Konacan, 0, "Red 7: neispravan broj u polju koli~ina: nan"},
        {"inf", Opseg::Konacan, 0, "Red 7: neispravan broj u polju koli~ina: inf"},
        {"-inf", Opseg::NeNegativan, 0, "Red 7: neispravan broj u polju koli~ina: -inf"},
        {"1e400", Opseg::Konacan, 0, "Red 7: neispravan broj u polju koli~ina: 1e400"},
        {"12a", Opseg::Konacan, 0, "Red 7: neispravan broj u polju koli~ina: 12a"},
        {"1.234,5", Opseg::Konacan, 0, "Red 7: neispravan broj u polju koli~ina: 1.234,5"},
        {"-5", Opseg::NeNegativan, 0,
         "Red 7: neispravan broj u polju koli~ina: -5 (ne sme biti negativan)"},
        {"-0.01", Opseg::NeNegativan, 0,
         "Red 7: neispravan broj u polju koli~ina: -0.01 (ne sme biti negativan)"},
        {"100.01", Opseg::Procenat, 0,
         "Red 7: neispravan broj u polju koli~ina: 100.01 (mora biti od 0 do 100)"},
    };
    for (const auto& c : slucajevi) {
        double v = -99;
        const QString p =
            odbijeno([&] { v = ProveraUvoza::Broj(7, s("koli~ina"), s(c.tekst), c.opseg); });
        EXPECT_EQ(p, s(c.poruka)) << c.tekst;
        if (p.isEmpty()) {
            EXPECT_NEAR(v, c.vrednost, 1e-12) << c.tekst;
        }
    }
}

TEST(ProveraUvoza, BrojIzVrednosti) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NEAR(ProveraUvoza::Broj(1, s("cena"), QVariant(12.345), Opseg::NeNegativan), 12.345,
                1e-12);
    EXPECT_EQ(ProveraUvoza::Broj(1, s("cena"), QVariant(), Opseg::NeNegativan), 0);
    EXPECT_NEAR(ProveraUvoza::Broj(1, s("cena"), QVariant(s("3.5")), Opseg::NeNegativan), 3.5,
                1e-12);
    EXPECT_EQ(odbijeno([&] { ProveraUvoza::Broj(2, s("cena"), QVariant(nan), Opseg::Konacan); }),
              s("Red 2: neispravan broj u polju cena: nan"));
    EXPECT_EQ(odbijeno([&] { ProveraUvoza::Broj(0, s("iznos"), inf, Opseg::Konacan); }),
              s("Zaglavlje: neispravan broj u polju iznos: inf"));
    EXPECT_EQ(
        odbijeno([&] { ProveraUvoza::Broj(3, s("cena"), QVariant(-2.5), Opseg::NeNegativan); }),
        s("Red 3: neispravan broj u polju cena: -2.5 (ne sme biti negativan)"));
    EXPECT_EQ(odbijeno([&] { ProveraUvoza::Broj(4, s("cena"), QVariant(s("x")), Opseg::Konacan); }),
              s("Red 4: neispravan broj u polju cena: x"));
    EXPECT_EQ(odbijeno([&] { ProveraUvoza::Odbij(5, s("iznos"), s("12a")); }),
              s("Red 5: neispravan broj u polju iznos: 12a"));
}

TEST(ProveraUvoza, TekstBezKontrolnihZnakova) {
    EXPECT_EQ(ProveraUvoza::Tekst(s("A\x01"
                                    "B\tC\r\nD\x7f"
                                    "E\u0085F\u2028G")),
              s("AB C DE F G"));
    EXPECT_EQ(ProveraUvoza::Tekst(s("  Čačak – Šid  ")), s("  Čačak – Šid  "));
    EXPECT_EQ(ProveraUvoza::Tekst(QVariant(s("x\x02y"))), QVariant(s("xy")));
    EXPECT_EQ(ProveraUvoza::Tekst(QVariant(12.5)), QVariant(12.5));
    EXPECT_TRUE(ProveraUvoza::Tekst(QVariant()).isNull());
}

}  // namespace
