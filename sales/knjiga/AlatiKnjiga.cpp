/*
 * Builds and fills the two-column list of differences, works out the tax contained in a gross
 * value, and finds the id range of a list. The functions keep no state between calls: a caller
 * makes an empty list with SkupRazlika and hands it to DodajRazliku once for each row.
 */
#include "sales/knjiga/AlatiKnjiga.h"

#include "data/Zaokruzi.h"

#include <algorithm>
#include "data/Tekst.h"

namespace zorel::sales::knjiga {

RecordSet SkupRazlika() {
    return RecordSet::napravi(
        {{s("Naziv"), AdoTip::adVarWChar, 200}, {s("Vrednost"), AdoTip::adDouble, 8}});
}

void DodajRazliku(RecordSet& rs, const QString& naziv, double vrednost) {
    rs.AddNew();
    rs.setValue(s("Naziv"), naziv);
    rs.setValue(s("Vrednost"), vrednost);
    rs.Update();
}

// The value already contains the tax, so the divisor is 100 + stopa: 120 at 20 percent gives 20 *
// 120 / 120 = 20.
double PorezUVrednosti(double vrednost, double stopa, int decimala) {
    return ZaokruziNaParno(stopa * vrednost / (100 + stopa), decimala);
}

std::pair<int, int> OpsegIdova(const RecordSet& lista, const QString& polje) {
    int od = 0, doId = 0;
    if (!lista.IsOpen()) return {0, 0};
    const int k = lista.indeksPolja(polje);
    if (k < 0) return {0, 0};
    // Walks a clone so that the caller's current row does not move.
    for (RecordSet r = lista.Clone(); !r.Eof(); r.MoveNext()) {
        const int id = r.value(k).toInt();
        // Zero doubles as "no id yet", so the first id replaces it: ids 7, 3, 9 give 7, 3, 3 here
        // and 9 as the maximum.
        od = od == 0 ? id : std::min(od, id);
        doId = std::max(doId, id);
    }
    return {od, doId};
}

}  // namespace zorel::sales::knjiga
