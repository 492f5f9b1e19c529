/*
 * Pins down date texts and date parts, month names, fractions of a number, decimal rounding and
 * decimal sums against expected values. Most tests walk a table of inputs and results. Rounding is
 * checked in three widening steps: chosen values, long runs of consecutive halves, then
 * pseudo-random amounts against a reference that works on digits. The sum test then passes its
 * totals through ZaokruziNaParno, so a failure there may come from either the sum or the rounding.
 */
#include "core/Zaokruzi.h"
#include "core/modBroj.h"
#include "core/modDatumi.h"

#include <gtest/gtest.h>
#include <charconv>
#include <cmath>
#include <random>
#include <string>

using namespace zorel;

namespace {

QDateTime dt(int g, int m, int d, int h = 0, int min = 0, int s = 0) {
    return QDateTime(QDate(g, m, d), QTime(h, min, s));
}

}  // namespace

TEST(DatumiTekst, SqlIFilter) {
    const QString sql = QStringLiteral("CONVERT(DATETIME, '2011-03-05 00:00:00', 102)");
    // The time of day must drop out: 23:59:59 gives the same text as the bare date.
    EXPECT_EQ(modDatumi::DatumZaSql(dt(2011, 3, 5, 23, 59, 59)), sql);
    EXPECT_EQ(modDatumi::DatumZaSql(QDate(2011, 3, 5)), sql);
    // The year is padded to four digits, so 999 becomes 0999.
    EXPECT_EQ(modDatumi::DatumZaSql(QDate(999, 1, 2)),
              QStringLiteral("CONVERT(DATETIME, '0999-01-02 00:00:00', 102)"));

    // Here the day comes first, day and month have no leading zero, and 14:30 leaves no trace in
    // the text.
    const std::pair<QDateTime, const char*> filteri[] = {
        {dt(2011, 3, 5, 14, 30), "#5/3/2011#"},
        {dt(2011, 12, 25), "#25/12/2011#"},
    };
    for (const auto& [datum, ocekivano] : filteri)
        EXPECT_EQ(modDatumi::DatumZaAccess(datum), QString::fromUtf8(ocekivano));
}

TEST(DatumiDelovi, DatumIVreme) {
    const QDateTime d = dt(2011, 3, 5, 14, 30, 15);
    EXPECT_EQ(modDatumi::SamoDatum(d), dt(2011, 3, 5));
    // A time alone is carried on 30.12.1899, the zero day of OLE Automation dates.
    EXPECT_EQ(modDatumi::SamoVreme(d), dt(1899, 12, 30, 14, 30, 15));
}

TEST(DatumiDelovi, BrojDanaUMesecu) {
    // Both century cases are needed: 2000 divides by 400 and has a 29 February, 1900 does not.
    const std::pair<QDateTime, int> slucajevi[] = {
        {dt(2012, 2, 1), 29},  {dt(2012, 2, 29, 23, 59), 29}, {dt(2011, 2, 15), 28},
        {dt(2000, 2, 10), 29}, {dt(1900, 2, 10), 28},         {dt(2011, 1, 31), 31},
        {dt(2011, 4, 30), 30}, {dt(2011, 12, 31), 31},
    };
    for (const auto& [datum, dana] : slucajevi) {
        SCOPED_TRACE(datum.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(modDatumi::BrojDanaUMesecu(datum), dana);
    }
}

TEST(DatumiMeseci, NazivIBroj) {
    const char* nazivi[] = {"Januar", "Februar", "Mart",      "April",   "Maj",      "Juni",
                            "Juli",   "August",  "Septembar", "Oktobar", "Novembar", "Decembar"};
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(modDatumi::NazivMeseca(m), QString::fromUtf8(nazivi[m - 1]));
        EXPECT_EQ(modDatumi::BrojMeseca(QString::fromUtf8(nazivi[m - 1])), QString::number(m));
    }
    for (int m : {0, 13, -1}) EXPECT_EQ(modDatumi::NazivMeseca(m), QString()) << m;

    // The lookup is exact: another case or a trailing space finds nothing and gives empty text,
    // while an empty name gives "0".
    const std::pair<const char*, const char*> ostali[] = {
        {"", "0"}, {"januar", ""}, {"MART", ""}, {"Maj ", ""}, {"13", ""}};
    for (const auto& [naziv, ocekivano] : ostali)
        EXPECT_EQ(modDatumi::BrojMeseca(QString::fromUtf8(naziv)), QString::fromUtf8(ocekivano))
            << naziv;
}

TEST(BrojDecimalniDeo, UvekOdNuleDoJedan) {
    // The fraction is measured up from the next lower whole number: -2.25 lies 0.75 above -3.
    const std::pair<double, double> slucajevi[] = {
        {-2.25, 0.75}, {2.25, 0.25}, {3, 0}, {-3, 0}, {0, 0}};
    for (const auto& [broj, deo] : slucajevi) EXPECT_EQ(modBroj::DecimalniDeo(broj), deo) << broj;
    // Only the bounds are checked, because 1 - 1e-20 rounds to 1.0 in a double. Subtracting the
    // floor and returning the result as it is would leave the range.
    const double sitan = modBroj::DecimalniDeo(-1e-20);
    EXPECT_GE(sitan, 0.0);
    EXPECT_LT(sitan, 1.0);
}

TEST(BrojDecimale, DajDecimale) {
    struct Slucaj {
        double broj;
        int decimala;
        const char* ocekivano;
    };
    // The result is text, so leading zeros count: 2.05 gives "05". Exact binary halves go to the
    // even digit, 2.125 to "12" and 2.375 to "38". With 0 places the fraction is taken to seven
    // digits. "x" is expected where rounding carries into the whole part, as 2.996 does at two
    // places.
    const Slucaj slucajevi[] = {
        {2.996, 2, "x"},      {2.5, 2, "5"},
        {3, 2, "00"},         {3, 3, "0"},
        {-2.25, 2, "25"},     {2.05, 2, "05"},
        {2.35, 2, "35"},      {2.125, 2, "12"},
        {2.375, 2, "38"},     {1.23456789, 0, "2345679"},
        {0.99999999, 0, "x"}, {2.0000001, 0, "0000001"},
        {7.25, 1, "2"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::to_string(s.broj) + " / " + std::to_string(s.decimala));
        EXPECT_EQ(modBroj::DajDecimale(s.broj, s.decimala), QString::fromUtf8(s.ocekivano));
    }
}

TEST(Zaokruzivanje, NaParnoIOdNule) {
    struct Slucaj {
        double x;
        int decimala;
        double naParno;
        double odNule;
    };
    // The halves are those of the decimal as written, not of the stored double: 1.005 is stored
    // slightly below itself, yet away from zero gives 1.01. A negative count of places rounds left
    // of the point, so 1250 at -2 becomes 1200 or 1300.
    const Slucaj slucajevi[] = {
        {2.5, 0, 2, 3},
        {3.5, 0, 4, 4},
        {-2.5, 0, -2, -3},
        {0.125, 2, 0.12, 0.13},
        {0.375, 2, 0.38, 0.38},
        {-0.125, 2, -0.12, -0.13},
        {1234.5678, 2, 1234.57, 1234.57},
        {2.675, 2, 2.68, 2.68},
        {-1.4, 0, -1, -1},
        {0.3, 11, 0.3, 0.3},
        // Halves whose binary double lies below or above the decimal.
        {10.005, 2, 10.00, 10.01},
        {2.345, 2, 2.34, 2.35},
        {8.345, 2, 8.34, 8.35},
        {-2.345, 2, -2.34, -2.35},
        {1.005, 2, 1.00, 1.01},
        {1000000000000.005, 2, 1000000000000.00, 1000000000000.01},
        {1000000000000.015, 2, 1000000000000.02, 1000000000000.02},
        {-999999999999.125, 2, -999999999999.12, -999999999999.13},
        {999999999999.995, 2, 1000000000000.00, 1000000000000.00},
        {1.23445, 4, 1.2344, 1.2345},
        {1.23455, 4, 1.2346, 1.2346},
        {123456789.12345, 4, 123456789.1234, 123456789.1235},
        {1000000000000000.5, 0, 1000000000000000, 1000000000000001},
        {1250, -2, 1200, 1300},
        // Not halves.
        {2.3451, 2, 2.35, 2.35},
        {2.3449, 2, 2.34, 2.34},
        {0.1 + 0.2, 2, 0.3, 0.3},
        {-0.004, 2, 0, 0},
        {999999999999.9999, 4, 999999999999.9999, 999999999999.9999},
        {1e-300, 2, 0, 0},
        {1e300, 2, 1e300, 1e300},
    };
    for (const auto& s : slucajevi) {
        // std::to_string prints six decimals, so 1e-300 shows as 0.000000 in the trace.
        SCOPED_TRACE(std::to_string(s.x) + " / " + std::to_string(s.decimala));
        EXPECT_EQ(ZaokruziNaParno(s.x, s.decimala), s.naParno);
        EXPECT_EQ(ZaokruziOdNule(s.x, s.decimala), s.odNule);
    }
}

// Every half i + 5/10^(d+1) of a range, near zero and near 10^12 (the double nearest to it,
// built by one correctly rounded division).
TEST(Zaokruzivanje, SvePoloviceOpsega) {
    struct Opseg {
        long long od;
        long long broj;
        int decimala;
    };
    // In value these run from 0.005 to 1999.995, from 0.00005 to 19.99995, within 500 of 10^12,
    // and from -1999.995 to -1000.005.
    const Opseg opsezi[] = {{0, 200000, 2},
                            {0, 200000, 4},
                            {100000000000000LL - 50000, 100000, 2},
                            {-200000, 100000, 2}};
    for (const auto& o : opsezi) {
        const double f = std::pow(10.0, o.decimala);
        for (long long i = o.od; i < o.od + o.broj; ++i) {
            // The numerator stays near 2 * 10^14, below 2^53, so it is exact and only the division
            // rounds. For i = 234 at two places this is 469 / 200 = 2.345.
            const double x = double(2 * i + 1) / (2 * f);
            const long long dole = i, gore = i + 1;
            // An odd negative number leaves remainder -1, so comparing with 0 works on both sides
            // of zero: i = -235 (-2.345) picks -234.
            const long long parno = (dole % 2 == 0) ? dole : gore;
            // Negative halves: i + 0.5 lies between i and i + 1, away from zero is i.
            const long long odNule = i >= 0 ? gore : dole;
            ASSERT_EQ(ZaokruziNaParno(x, o.decimala), double(parno) / f) << i;
            ASSERT_EQ(ZaokruziOdNule(x, o.decimala), double(odNule) / f) << i;
        }
    }
}

// Against the number's shortest decimal rounded by its digits: products and quotients of
// amounts with cents and quantities with fractions, at the places the program rounds to.
TEST(Zaokruzivanje, KaoNajkraciZapis) {
    // Works on the text of the absolute value. For 2.345 at two places, cifre is "234" and ostatak
    // "5000"; the 4 is even, so parno gives 2.34 and otherwise 2.35.
    const auto poCiframa = [](double x, int decimala, bool parno) {
        char b[400];
        const auto r = std::to_chars(b, b + sizeof b, std::fabs(x), std::chars_format::fixed);
        // to_chars writes no terminating null, so the text ends at r.ptr.
        std::string t(b, r.ptr);
        if (t.find('.') == std::string::npos) t += '.';
        // One zero more than the places asked for keeps ostatak from being empty, even for a whole
        // number, so ostatak[0] can be read.
        t.append(size_t(decimala) + 1, '0');
        const size_t tacka = t.find('.');
        std::string cifre = t.substr(0, tacka) + t.substr(tacka + 1, size_t(decimala));
        const std::string ostatak = t.substr(tacka + 1 + size_t(decimala));
        const bool iznad = ostatak.find_first_not_of('0', 1) != std::string::npos;
        const bool gore = ostatak[0] > '5' ||
                          (ostatak[0] == '5' && (iznad || !parno || (cifre.back() - '0') % 2));
        // Carries through nines from the right. 9.995 at two places turns "999" into "000", and
        // the 1 put in front makes "1000".
        for (size_t i = cifre.size(); gore && i-- > 0;) {
            if (cifre[i] == '9') {
                cifre[i] = '0';
                if (i == 0) cifre.insert(0, 1, '1');
                continue;
            }
            ++cifre[i];
            break;
        }
        // Counted from the end, since a carry may have lengthened the whole part: "1000" becomes
        // "10.00".
        cifre.insert(cifre.size() - size_t(decimala), 1, '.');
        double v = 0;
        std::from_chars(cifre.data(), cifre.data() + cifre.size(), v);
        return v == 0 ? 0.0 : std::copysign(v, x);
    };
    std::mt19937_64 g(20261230);
    // Starting at 1 keeps both divisors below from being zero.
    std::uniform_int_distribution<int> cena(1, 9999999), kolicina(1, 999999);
    std::uniform_real_distribution<double> bilo(-1e9, 1e9);
    for (int i = 0; i < 20000; ++i) {
        const double c = cena(g) / 100.0, k = kolicina(g) / 1000.0;
        const double x[] = {c * k,   -c * k,      c / k,        k / c * 1000,
                            bilo(g), c * k * 0.2, 3.333 * 99.99};
        for (double v : x)
            for (int d : {0, 2, 3, 4, 6, 11}) {
                ASSERT_EQ(ZaokruziNaParno(v, d), poCiframa(v, d, true)) << v << " / " << d;
                ASSERT_EQ(ZaokruziOdNule(v, d), poCiframa(v, d, false)) << v << " / " << d;
            }
    }
}

// Sums of amounts as printed rows add up, against the same sum of binary doubles.
TEST(Zaokruzivanje, DecimalniZbir) {
    struct Slucaj {
        double iznos;
        int puta;
        double dodatak;  // one value more
        double zbir;
        double naDva;  // the total as a print rounds it
    };
    // The last row expects 4 * 123456.123456789: the tenth decimal of the amount does not count.
    // The full product, 493824.4938271564, is further off than the four units in the last place
    // that EXPECT_DOUBLE_EQ allows.
    const Slucaj slucajevi[] = {
        {6.175, 129, 0, 796.575, 796.58},  // binary: 796.57499..., printed 796,57
        {0.1, 10, 0, 1.0, 1.0},
        {3.333 * 99.99, 3, 0, 999.80001, 999.80},
        {-6.175, 129, 0, -796.575, -796.58},
        {12345678.175, 1, 0.005, 12345678.18, 12345678.18},
        {0.005, 1, -0.015, -0.01, -0.01},
        {1e17, 2, 0.25, 200000000000000000.25, 200000000000000000.25},
        {123456.1234567891, 4, 0, 493824.493827156, 493824.49},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::to_string(s.iznos) + " x " + std::to_string(s.puta));
        DecimalniZbir z;
        for (int i = 0; i < s.puta; ++i) z.dodaj(s.iznos);
        z.dodaj(s.dodatak);
        EXPECT_DOUBLE_EQ(z.vrednost(), s.zbir);
        EXPECT_EQ(ZaokruziNaParno(z.vrednost(), 2), s.naDva);
    }
    // The same 129 additions in plain doubles end just below the half, so the total rounds to
    // 796.57 and not 796.58.
    double binarno = 0;
    for (int i = 0; i < 129; ++i) binarno += 6.175;
    EXPECT_EQ(ZaokruziNaParno(binarno, 2), 796.57);  // the fault the sum avoids

    DecimalniZbir prazan;
    EXPECT_EQ(prazan.vrednost(), 0.0);
    DecimalniZbir nan;
    // A finite amount goes in first, to show that a later NaN still takes over the total.
    nan.dodaj(1.5);
    nan.dodaj(std::nan(""));
    EXPECT_TRUE(std::isnan(nan.vrednost()));
}
