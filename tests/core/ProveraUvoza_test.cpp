// Imported numbers, computed amounts, dates and texts: what each range takes and refuses, from
// texts, values and doubles, with the row named in the refusal; control characters dropped
// from texts.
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
    // Only Greska counts as a refusal; another exception passes through and fails the test. The
    // source is checked here, so each refusal in the tests below is held to it.
    try {
        f();
    } catch (const Greska& e) {
        EXPECT_EQ(e.izvor(), ProveraUvoza::kIzvor);
        return e.opis();
    }
    return {};
}

TEST(ProveraUvoza, BrojIzTeksta) {
    // A point or a comma may mark the decimals, but not both, so 1.234,5 is refused rather than
    // read as thousands. Empty text is 0. The refusal quotes the value as it was typed and adds a
    // reason only when the number was readable: 1e400 does not fit a double and gets none, while
    // 1e300 fits and is refused as out of range.
    const struct {
        const char* tekst;
        Opseg opseg;
        double vrednost;  // when taken
        // Empty when the row is to be taken.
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
        // Amounts below 1e13, quantities below 1e10, either sign where the range allows it.
        {"9999999999999", Opseg::Konacan, 9999999999999, ""},
        {"-1e13", Opseg::Konacan, 0,
         "Red 7: neispravan broj u polju koli~ina: -1e13 (van dozvoljenog opsega)"},
        {"1e300", Opseg::NeNegativan, 0,
         "Red 7: neispravan broj u polju koli~ina: 1e300 (van dozvoljenog opsega)"},
        {"-9999999999.5", Opseg::Kolicina, -9999999999.5, ""},
        {"1e12", Opseg::NeNegativnaKolicina, 0,
         "Red 7: neispravan broj u polju koli~ina: 1e12 (van dozvoljenog opsega)"},
        {"-1e10", Opseg::Kolicina, 0,
         "Red 7: neispravan broj u polju koli~ina: -1e10 (van dozvoljenog opsega)"},
        {"-5", Opseg::NeNegativnaKolicina, 0,
         "Red 7: neispravan broj u polju koli~ina: -5 (ne sme biti negativan)"},
        {"3.333", Opseg::NeNegativnaKolicina, 3.333, ""},
    };
    for (const auto& c : slucajevi) {
        // No row expects -99, so a taken row passes only if Broj really returned its value.
        double v = -99;
        const QString p =
            odbijeno([&] { v = ProveraUvoza::Broj(7, s("koli~ina"), s(c.tekst), c.opseg); });
        EXPECT_EQ(p, s(c.poruka)) << c.tekst;
        if (p.isEmpty()) {
            // The tolerance matters for small numbers only; near 9999999999999 neighbouring
            // doubles are about 0.002 apart, so there it asks for the exact value.
            EXPECT_NEAR(v, c.vrednost, 1e-12) << c.tekst;
        }
    }
}

// The same rules for values that are not plain text. A null value counts as 0, like empty text,
// and text inside a QVariant is read as a number.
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
    // Row 0 means the document's header, so the refusal begins with "Zaglavlje" instead of "Red
    // 0".
    EXPECT_EQ(odbijeno([&] { ProveraUvoza::Broj(0, s("iznos"), inf, Opseg::Konacan); }),
              s("Zaglavlje: neispravan broj u polju iznos: inf"));
    EXPECT_EQ(
        odbijeno([&] { ProveraUvoza::Broj(3, s("cena"), QVariant(-2.5), Opseg::NeNegativan); }),
        s("Red 3: neispravan broj u polju cena: -2.5 (ne sme biti negativan)"));
    EXPECT_EQ(odbijeno([&] { ProveraUvoza::Broj(4, s("cena"), QVariant(s("x")), Opseg::Konacan); }),
              s("Red 4: neispravan broj u polju cena: x"));
    // Odbij raises the refusal directly, with the wording Broj uses for an unreadable number.
    EXPECT_EQ(odbijeno([&] { ProveraUvoza::Odbij(5, s("iznos"), s("12a")); }),
              s("Red 5: neispravan broj u polju iznos: 12a"));
}

// Computed amounts take no range argument: either sign is allowed, and the size must stay below
// 1e13, so 9.99e12 passes and 1e13 does not. The refusal says "iznos" where Broj says "broj", and
// writes 1e13 out in full digits.
TEST(ProveraUvoza, IzracunatiIznos) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double vrednost;
        const char* poruka;
    } slucajevi[] = {
        {0, ""},
        {-1250.75, ""},
        {9.99e12, ""},
        {1e13, "Red 2: neispravan iznos u polju vrednost: 10000000000000 (van dozvoljenog opsega)"},
        {-inf, "Red 2: neispravan iznos u polju vrednost: -inf"},
        {std::numeric_limits<double>::quiet_NaN(), "Red 2: neispravan iznos u polju vrednost: nan"},
    };
    for (const auto& c : slucajevi) {
        double v = -99;
        const QString p = odbijeno([&] { v = ProveraUvoza::Iznos(2, s("vrednost"), c.vrednost); });
        EXPECT_EQ(p, s(c.poruka)) << c.vrednost;
        if (p.isEmpty()) {
            // Compared exactly, because a taken amount must come back unrounded.
            EXPECT_EQ(v, c.vrednost);
        }
    }
    EXPECT_EQ(odbijeno([&] { ProveraUvoza::Iznos(0, s("ukupno"), inf); }),
              s("Zaglavlje: neispravan iznos u polju ukupno: inf"));
}

// Dates are taken from date values and from text, either year first or day first; the result is a
// QDateTime in each case.
TEST(ProveraUvoza, Datum) {
    const QDateTime podne(QDate(2024, 2, 29), QTime(12, 30));
    // A date without a time becomes the start of that day. Day-first text may drop leading zeros
    // and may end with a dot. The calendar is checked: 29 February is taken for 2024 and refused
    // for 2023. Empty and blank values are reported as (prazno), an invalid QDateTime as
    // (neispravan). A bare number is refused, not converted, and 1899-12-30 is refused as text and
    // as a QDate, although it is a real calendar date.
    const struct {
        QVariant vrednost;
        QDateTime datum;  // when taken
        const char* poruka;
    } slucajevi[] = {
        {QVariant(podne), podne, ""},
        {QVariant(QDate(2024, 2, 29)), QDate(2024, 2, 29).startOfDay(), ""},
        {QVariant(s("2024-02-29 12:30:00")), podne, ""},
        {QVariant(s(" 2024-02-29T12:30:00 ")), podne, ""},
        {QVariant(s("2024-02-29")), QDate(2024, 2, 29).startOfDay(), ""},
        {QVariant(s("29.2.2024.")), QDate(2024, 2, 29).startOfDay(), ""},
        {QVariant(s("29.02.2024")), QDate(2024, 2, 29).startOfDay(), ""},
        {QVariant(), {}, "Red 4: neispravan datum u polju datum: (prazno)"},
        {QVariant(s("  ")), {}, "Red 4: neispravan datum u polju datum: (prazno)"},
        {QVariant(QDateTime()), {}, "Red 4: neispravan datum u polju datum: (neispravan)"},
        {QVariant(s("2023-02-29")), {}, "Red 4: neispravan datum u polju datum: 2023-02-29"},
        {QVariant(s("31.13.2024")), {}, "Red 4: neispravan datum u polju datum: 31.13.2024"},
        {QVariant(s("#%!x")), {}, "Red 4: neispravan datum u polju datum: #%!x"},
        {QVariant(45000), {}, "Red 4: neispravan datum u polju datum: 45000"},
        {QVariant(s("1899-12-30")), {}, "Red 4: neispravan datum u polju datum: 1899-12-30"},
        {QVariant(QDate(1899, 12, 30)), {}, "Red 4: neispravan datum u polju datum: 1899-12-30"},
    };
    for (const auto& c : slucajevi) {
        // Starts out invalid, so a taken row cannot pass unless Datum returned a date.
        QDateTime d;
        const QString p = odbijeno([&] { d = ProveraUvoza::Datum(4, s("datum"), c.vrednost); });
        EXPECT_EQ(p, s(c.poruka)) << c.vrednost.toString().toStdString();
        if (p.isEmpty()) {
            EXPECT_EQ(d, c.datum) << c.vrednost.toString().toStdString();
        }
    }
}

TEST(ProveraUvoza, TekstBezKontrolnihZnakova) {
    EXPECT_EQ(ProveraUvoza::Tekst(s("A\x01"
                                    "B\tC\r\nD\x7f"
                                    "E\u0085F\u2028G")),
              s("AB C DE F G"));
    // Outer spaces are kept: cleaning does not trim. Letters and dashes outside ASCII pass
    // unchanged.
    EXPECT_EQ(ProveraUvoza::Tekst(s("  Čačak – Šid  ")), s("  Čačak – Šid  "));
    EXPECT_EQ(ProveraUvoza::Tekst(QVariant(s("x\x02y"))), QVariant(s("xy")));
    // A value that is not text keeps its type, and a null stays null instead of turning into empty
    // text.
    EXPECT_EQ(ProveraUvoza::Tekst(QVariant(12.5)), QVariant(12.5));
    EXPECT_TRUE(ProveraUvoza::Tekst(QVariant()).isNull());
}

}  // namespace
