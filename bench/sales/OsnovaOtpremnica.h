// The delivery note benchmarks' data: a wholesale location whose articles hold plenty at the
// average 50, a buyer, notes of 10 lines of 3.333 @ 99.99, and one note's posting written raw.
#pragma once
#include "bench/SiroviUpisi.h"
#include "bench/Velicina.h"

#include <QSqlDatabase>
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
// The rows a posting (znak 1) or unposting (-1) of one note changes, raw, a transaction per
// note: every position's issue, the line's average, the journal row and the header's flag.
class SirovoKnjizenjeNote {
  public:
    explicit SirovoKnjizenjeNote(const QSqlDatabase& db);
    void knjizi(const OsnovaOtp& o, int zoId, int znak);

  private:
    SiroviUpisi d_;
    int brojDnevnika_ = 900000;
};

}  // namespace zorel::bench
