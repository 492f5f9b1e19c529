// The bulk making of a run's salaries: each listed salary gets its gross base (both allowances
// 0, its points kept), its elements made from the scheme, their starting values and the
// recalculation, saved at once. Each salary is one transaction; the messages of its work are
// shown after it ends. The walk stops at the first salary that cannot be made, which is rolled
// back whole and named.
#pragma once
#include <QString>
#include <vector>

namespace zorel {

struct BrutoPlate {
    int pltId = 0;
    QString naziv;
    double bruto = 0;
    bool saMR = false;
    double prosecnaVrednostCasa = 0;
};

// The number of salaries made (all of them when none failed).
int NapraviPlate(int lngOpId, const std::vector<BrutoPlate>& plate);
// The same making from each salary's points or bases as they stand (nothing of the salary
// itself is rewritten), `naziv` and `pltId` of each read; a posted salary is final and is
// passed over. False when the walk stopped at a salary that could not be made.
bool PonoviPlate(int lngOpId, const std::vector<BrutoPlate>& plate);

}  // namespace zorel
