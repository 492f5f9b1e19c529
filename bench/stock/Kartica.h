// The stock card at size: the positions as of a period, one article's card and the
// reconstruction of every article of a location, each against its raw counterpart.
#pragma once
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <vector>

namespace zorel::bench {

// `novaBaza` gives the connection string of a new, empty database of that name. False after
// a failure (reported on stderr).
bool izmeriKarticu(const char* motor, const std::function<QString(const char*)>& novaBaza);
// The location of 5,000 articles with their positions and 300,000 movements of the year in
// the table Bench_Rekon (receipts with their value, issues at price 0).
struct Podaci {
    int lager = 0;
    std::vector<int> robe, pozicije;
};
Podaci napuni(const QSqlDatabase& db, int godina);

// Every article of a location reconstructed against the same updates written raw.
bool izmeriRekonstrukciju(const char* motor, const std::function<QString(const char*)>& novaBaza);
// The financial view's refresh of every article and the average-price correction maker over the
// same location, each against its writes done raw in one transaction.
bool izmeriFinansijsko(const char* motor, const std::function<QString(const char*)>& novaBaza);

}  // namespace zorel::bench
