// The delivery note benchmarks' data: a wholesale location whose articles hold plenty at the
// average 50, a buyer, notes of 10 lines of 3.333 @ 99.99, and one note's posting written raw.
#pragma once
#include "bench/Velicina.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <vector>

namespace zorel::bench {

inline const int kNota = velicina(1000, 10);
inline constexpr int kStavkiNote = 10;
inline constexpr double kKolicinaOtp = 3.333, kCenaOtp = 99.99, kNabavnaOtp = 50;

struct OsnovaOtp {
    int lager = 0, kupac = 0;
    std::vector<int> robe;
};
OsnovaOtp osnovaOtp(const QSqlDatabase& db);
// `broj` notes of the buyer from the location, ordinals from `prvi`, dated in June.
std::vector<int> napraviNote(const QSqlDatabase& db, const OsnovaOtp& o, int broj, int prvi);
// The two statements of knjiziNotuSirovo: a position's issue and a line's average.
void pripremiSirovo(QSqlQuery& p, QSqlQuery& sr);
// The rows a posting (znak 1) or unposting (-1) of one note changes, raw in one transaction.
void knjiziNotuSirovo(const QSqlDatabase& db, const OsnovaOtp& o, int zoId, int znak, QSqlQuery& p,
                      QSqlQuery& sr, int& brojDnevnika);

}  // namespace zorel::bench
