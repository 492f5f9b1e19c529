// The outgoing invoice registers' generated data.
#pragma once
#include <QSqlDatabase>
#include <vector>

namespace zorel::bench {

inline constexpr int kLinijaRacuna = 10;

struct Podaci {
    int lager = 0, kupac = 0, prviRacun = 0;
    std::vector<int> robe;
};

// A cost-price location holding plenty of 100 articles, a buyer, and `racuna` unposted
// invoices of this year with 10 lines each (the last one with `linijaPoslednjeg`), written raw.
Podaci podaciBenchRegistar(const QSqlDatabase& db, int racuna,
                           int linijaPoslednjeg = kLinijaRacuna);
// The revenue lines of `racuna` invoices from prviRacun on rebuilt raw, a transaction each:
// the seconds it took.
double sirovaObnovaPrihoda(const QSqlDatabase& db, int prviRacun, int racuna);

}  // namespace zorel::bench
