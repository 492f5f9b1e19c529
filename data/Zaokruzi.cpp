/*
 * Rounds amounts by their decimal digits, and builds line amounts, group totals and proportional
 * shares on that rounding. zaokruzi tries plain arithmetic first and turns to the shortest
 * decimal's digits when the scaled value is too large or too near a half. DecimalniZbir adds in
 * whole units of 1e-9, so rounded shares can be compared with a rounded total without binary
 * drift.
 */
#include "data/Zaokruzi.h"
#include "data/IznosiStavke.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace zorel {
namespace {

double stepen10(int n) {
    static const double t[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // Powers of ten up to 1e22 are exact in a double, so one multiplication or division by them
    // rounds only once.
    return (n >= 0 && n <= 22) ? t[n] : std::pow(10.0, n);
}

// Below 2^50 at the target scale a double that is already a whole number of units is taken as
// is: its ulp there is under a quarter of the unit, so its shortest decimal rounds to the same.
constexpr double kBrzaGranica = 1125899906842624.0;
constexpr std::uint64_t kTacnoCeo = std::uint64_t{1} << 53;

double zaokruzi(double x, int decimala, bool parno) {
    if (!std::isfinite(x) || x == 0.0) return x;
    if (decimala >= 0 && decimala <= 22) {
        const double f = stepen10(decimala);
        const double s = x * f;
        if (std::fabs(s) < kBrzaGranica) {
            const double r = std::nearbyint(s);
            if (r / f == x) return x;
            // x's shortest decimal times f lies within 1.5 ulp of s; away from a half by more
            // than 16 ulp, that decimal rounds to r as well.
            if (std::fabs(std::fabs(s - r) - 0.5) > std::fabs(s) * 0x1p-48 + 0x1p-60)
                return r == 0 ? 0.0 : r / f;
        }
    }

    // Shortest round-trip digits: d.ddd...e[+-]EE
    char buf[40];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    const char* p = buf;
    const char* const kraj = res.ptr;
    char cifre[20];
    int n = 0;
    for (; p < kraj && *p != 'e'; ++p)
        if (*p != '.') cifre[n++] = *p;
    int eksponent = 0;
    // from_chars accepts a minus but no leading plus, so the plus of an exponent such as e+05 is
    // stepped over.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), kraj, eksponent);

    // Digits kept before the rounding point.
    const int k = eksponent + 1 + decimala;
    // 2.345 to two places has digits 2345 and exponent 0, so k = 3 and m = 234; the lone 5 after
    // it leaves the even 234, or gives 235 when parno is false. With k >= n there is nothing to
    // cut, and with k < 0 the value is under a tenth of a unit.
    if (k >= n) return x;
    if (k < 0) return 0.0;

    std::uint64_t m = 0;
    for (int i = 0; i < k; ++i) m = m * 10 + static_cast<std::uint64_t>(cifre[i] - '0');
    const int sledeca = cifre[k] - '0';
    bool gore = sledeca > 5;
    if (sledeca == 5) {
        bool ostatak = false;
        for (int i = k + 1; i < n && !ostatak; ++i) ostatak = cifre[i] != '0';
        gore = ostatak || !parno || (m & 1u) != 0;
    }
    if (gore) ++m;
    if (m == 0) return 0.0;

    double v;
    if (m <= kTacnoCeo && decimala >= -22 && decimala <= 22) {
        // Exact integer and exact power of ten: one correctly rounded operation.
        const double md = static_cast<double>(m);
        v = decimala >= 0 ? md / stepen10(decimala) : md * stepen10(-decimala);
    } else {
        // A 16-digit m can pass 2^53, where converting it and then scaling would round twice;
        // parsing the text rounds once.
        char tekst[48];
        const int duz = std::snprintf(tekst, sizeof tekst, "%llue%d",
                                      static_cast<unsigned long long>(m), -decimala);
        std::from_chars(tekst, tekst + duz, v);
    }
    return std::signbit(x) ? -v : v;
}

}  // namespace

double ZaokruziNaParno(double x, int decimala) { return zaokruzi(x, decimala, true); }

double ZaokruziOdNule(double x, int decimala) { return zaokruzi(x, decimala, false); }

void DecimalniZbir::dodaj(double x) {
    if (x == 0.0) return;
    if (!std::isfinite(x) || std::fabs(x) >= 1e20) {
        van_ += x;
        return;
    }
    // Digits after the point kept: 15 significant in all, at most 9.
    const int k = std::min(9, 14 - int(std::floor(std::log10(std::fabs(x)))));
    __int128 m = static_cast<__int128>(std::llround(k >= 0 ? x * stepen10(k) : x / stepen10(-k)));
    for (int i = k; i < 9; ++i) m *= 10;
    jedinice_ += m;
}

double DecimalniZbir::vrednost() const {
    if (jedinice_ == 0) return van_;
    // Negated as unsigned, because the lowest __int128 has no positive counterpart.
    unsigned __int128 a = jedinice_ < 0 ? -static_cast<unsigned __int128>(jedinice_)
                                        : static_cast<unsigned __int128>(jedinice_);
    char buf[48];
    char* p = buf + sizeof buf;
    *--p = '\0';
    // At least ten digits are written, so half a unit of money, 500000000, comes out as
    // 0.500000000.
    for (int i = 0; a != 0 || i < 10; ++i) {
        if (i == 9) *--p = '.';
        *--p = char('0' + int(a % 10));
        a /= 10;
    }
    if (jedinice_ < 0) *--p = '-';
    double v = 0;
    std::from_chars(p, buf + sizeof buf - 1, v);
    return v + van_;
}

IznosiStavke IznosiStavkeNaCent(double neto, double stopa) {
    IznosiStavke i;
    i.osnovica = ZaokruziNaParno(neto, 2);
    // The tax comes from the unrounded net: 10.052 at 10 gives base 10.05 and tax 1.01, where the
    // rounded base would give 1.00.
    i.porez = stopa != 0 ? ZaokruziNaParno(stopa * neto / 100, 2) : 0;
    i.vrednost = ZaokruziNaParno(i.osnovica + i.porez, 2);
    return i;
}

std::pair<double, double> IznosPrihodaGrupe(double vrednost, double porez, double stopa,
                                            bool imaPorez) {
    const double v = ZaokruziNaParno(vrednost, 2), p = ZaokruziNaParno(porez, 2);
    const double osnovica = ZaokruziNaParno(v - p, 2);
    if (!imaPorez) return {osnovica, 0};
    // A whole rate keeps the given amounts. A fractional one has its tax worked out again from the
    // base: 108.50 with tax 8.49 at 8.5 has base 100.01, so the result is 108.51 and 8.50.
    if (stopa == std::round(stopa)) return {v, p};
    const double poStopi = ZaokruziNaParno(osnovica * stopa / 100, 2);
    return {ZaokruziNaParno(osnovica + poStopi, 2), poStopi};
}

std::vector<double> RasporediNaCent(double ukupno, const std::vector<double>& osnove) {
    std::vector<double> udeli(osnove.size(), 0.0);
    double zbir = 0;
    for (double o : osnove) zbir += o;
    if (udeli.empty() || zbir == 0) return udeli;
    DecimalniZbir dodeljeno;
    size_t najveci = 0;
    for (size_t i = 0; i < osnove.size(); ++i) {
        udeli[i] = ZaokruziNaParno(ukupno * osnove[i] / zbir, 2);
        dodeljeno.dodaj(udeli[i]);
        if (std::fabs(udeli[i]) > std::fabs(udeli[najveci])) najveci = i;
    }
    // The largest share takes the cents lost in rounding, the first one on a tie: 100 over three
    // equal bases gives 33.33 each, 99.99 together, so the first becomes 33.34.
    udeli[najveci] =
        ZaokruziNaParno(udeli[najveci] + (ZaokruziNaParno(ukupno, 2) - dodeljeno.vrednost()), 2);
    return udeli;
}

}  // namespace zorel
