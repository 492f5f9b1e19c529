// The posting benchmarks' figures: posting against a raw insert of the same rows, once with a
// commit per document and once with all documents in one transaction.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace zorel::bench {

struct Merenja {
    double knjizenjePoDokumentu = 0, sirovoPoDokumentu = 0;
    double knjizenjeJedna = 0, sirovoJedna = 0;
};

// Whether two sets of totals agree within rounding.
inline bool isti(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (std::fabs(a[k] - b[k]) > 1e-6 * std::max(1.0, std::fabs(a[k]))) return false;
    return true;
}

inline void ispisi(const Merenja& m, double dokumenata, double stavki) {
    const auto red = [&](const char* sta, double sek) {
        std::printf("  %-37s %8.3f s  (%7.3f ms/dokumentu, %6.1f us/stavci)\n", sta, sek,
                    sek / dokumenata * 1e3, sek / stavki * 1e6);
    };
    red("knjizenje, dokument po transakciji:", m.knjizenjePoDokumentu);
    red("sirov upis, dokument po transakciji:", m.sirovoPoDokumentu);
    red("knjizenje, sve u jednoj transakciji:", m.knjizenjeJedna);
    red("sirov upis, sve u jednoj transakciji:", m.sirovoJedna);
    std::printf(
        "  odnos knjizenje / sirov upis: %.2f (dokument po transakciji, cilj <= 1.5), %.2f "
        "(jedna transakcija, cilj <= 3)\n",
        m.knjizenjePoDokumentu / m.sirovoPoDokumentu, m.knjizenjeJedna / m.sirovoJedna);
}

}  // namespace zorel::bench
