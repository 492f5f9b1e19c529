// An exchange import timed against the same rows written raw, on the two databases of one
// engine (bench/stock/DveBaze.h).
#pragma once
#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "core/modBaza.h"

#include <QElapsedTimer>
#include <QSqlDatabase>

#include <cstdio>
#include <functional>
#include <vector>

namespace zorel::bench {

struct UvozISirovo {
    std::function<int()> uvoz;                                        // on cnBaza: the new id
    std::function<void(const QSqlDatabase&)> sirovo;                  // the same rows, raw
    std::function<std::vector<double>(const QSqlDatabase&)> zbirovi;  // what must add up alike
};

// The seconds of the import and of the raw write; false (each total told) when the import gave
// no id or the two databases do not add up alike.
inline bool izmeri(const Motor& m, const QSqlDatabase& raw, const UvozISirovo& u, double& nase,
                   double& sir) {
    QElapsedTimer tm;
    tm.start();
    const int id = u.uvoz();
    nase = sekundi(tm);
    tm.restart();
    u.sirovo(raw);
    sir = sekundi(tm);
    const std::vector<double> a = u.zbirovi(modBaza::cnBaza()), b = u.zbirovi(raw);
    if (id > 0 && isti(a, b)) return true;
    for (size_t k = 0; k < a.size(); ++k)
        std::fprintf(stderr, "%s: %zu: %.6f / %.6f\n", m.ime, k, a[k], b[k]);
    return false;
}

}  // namespace zorel::bench
