/*
 * Shares the page width among columns by repeated trial. For grid widths 100, 100 and 300 on a
 * page of 1000 the factor is 2; if the second column needs 400 instead of its 200, it is held
 * there and the others share 600 with the factor 1.5, which gives 150, 400 and 450.
 */
#include "ui/report/SirineListe.h"

namespace zorel::report::SirineListe {

std::optional<std::vector<double>> Rasporedi(const std::vector<Kolona>& kolone,
                                             double sirinaStrane) {
    const std::size_t n = kolone.size();
    std::vector<bool> fiksna(n, false);  // held at its need
    std::vector<double> sirine(n, 0);
    for (;;) {
        double ostatak = sirinaStrane, grid = 0;
        for (std::size_t c = 0; c < n; ++c)
            if (fiksna[c])
                ostatak -= kolone[c].potrebno;
            else
                grid += kolone[c].sirina;
        if (ostatak < -1e-9) return std::nullopt;
        const double k = grid > 0 ? ostatak / grid : 0;
        bool promena = false;
        for (std::size_t c = 0; c < n; ++c) {
            if (fiksna[c]) continue;
            if (kolone[c].sirina * k + 1e-9 < kolone[c].potrebno) {
                fiksna[c] = true;
                promena = true;
            }
        }
        // Holding a column takes room from the rest, so the free ones are checked again with the
        // smaller factor. Each repeat holds at least one more column, which ends the loop.
        if (promena) continue;
        // Every column held at its need: the page must be filled by them alone.
        if (grid <= 0 && ostatak > 1e-9) {
            for (std::size_t c = 0; c < n; ++c) sirine[c] = kolone[c].potrebno;
            if (n > 0) sirine[n - 1] += ostatak;
            return sirine;
        }
        for (std::size_t c = 0; c < n; ++c)
            sirine[c] = fiksna[c] ? kolone[c].potrebno : kolone[c].sirina * k;
        return sirine;
    }
}

}  // namespace zorel::report::SirineListe
