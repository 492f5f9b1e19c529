// The rules of the planning quantities screen that need no widget: the shown rows built from the
// position list, the shortage and surplus against the real balance, and saving one typed cell.
#pragma once
#include "data/RecordSet.h"

#include <QString>
#include <QVariant>

namespace zorel {
class clsSLG;
}

namespace zorel::MinMaxKolicine {

// The shown list from clsSLG::NapuniListuZaMinMaxKolicine's rows, sorted by the article code.
RecordSet Redovi(const RecordSet& ulaz);

// Manjak and Visak of the row from its real balance and planning quantities (empty cells as 0),
// and the zero planning quantities emptied.
void Izracunaj(RecordSet& red);

// The planning fields typed in place.
bool JePlanskoPolje(const QString& polje);

// Saves the typed value of `polje` (a planning quantity as a number rounded to 11 decimals,
// empty as 0; the label trimmed) to the row's position, then takes the three quantities and
// the label back from the saved position into `red` and computes it again. False when the
// position is missing or the write failed; the row then stays as typed.
bool Snimi(clsSLG& slg, RecordSet& red, const QString& polje);
// The three quantities and the label of the loaded position into the row, computed again.
void IzPozicije(RecordSet& red, const clsSLG& slg);

}  // namespace zorel::MinMaxKolicine
