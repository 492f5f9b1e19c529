/*
 * Turns card rows into a gapless daily series in two passes: an ordered map first sums the
 * movements of each date, then a walk over the calendar days adds those sums to running totals.
 */
#include "stock/kartica/GrafikonKartice.h"

#include <map>

namespace zorel::GrafikonKartice {

std::vector<Dan> Tacke(const RecordSet& kartica) {
    std::vector<Dan> dani;
    if (!kartica.IsOpen() || kartica.RecordCount() == 0) return dani;
    std::map<QDate, std::pair<double, double>> poDanu;
    const int d = kartica.indeksPolja(QStringLiteral("Datum"));
    const int u = kartica.indeksPolja(QStringLiteral("Kol_Ul"));
    const int i = kartica.indeksPolja(QStringLiteral("Kol_Izl"));
    for (RecordSet rs = kartica.Clone(); !rs.Eof(); rs.MoveNext()) {
        const QDate dan = rs.value(d).toDate();
        if (!dan.isValid()) continue;
        auto& [ul, izl] = poDanu[dan];
        ul += rs.value(u).toDouble();
        izl += rs.value(i).toDouble();
    }
    if (poDanu.empty()) return dani;
    const QDate od(poDanu.begin()->first.year(), 1, 1);
    const QDate kraj(poDanu.rbegin()->first.year(), 12, 31);
    dani.reserve(size_t(od.daysTo(kraj) + 1));
    double ulaz = 0, izlaz = 0;
    auto sledeci = poDanu.begin();
    for (QDate dan = od; dan <= kraj; dan = dan.addDays(1)) {
        // Both the map and the walk go forward in date order, so one iterator is enough. Receiving
        // 10 on 5 March and issuing 4 on 7 March gives stanje 10 on the 5th and 6th, then 6 from
        // the 7th on.
        if (sledeci != poDanu.end() && sledeci->first == dan) {
            ulaz += sledeci->second.first;
            izlaz += sledeci->second.second;
            ++sledeci;
        }
        dani.push_back({dan, ulaz, izlaz, ulaz - izlaz,
                        dan.day() == 1 ? QString::number(dan.month()) : QString()});
    }
    return dani;
}

}  // namespace zorel::GrafikonKartice
