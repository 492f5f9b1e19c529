// The grids of the firm forms: a QTableWidget showing a record set's visible rows, each row
// carrying its bookmark, so the set's cursor can follow the grid's current row.
#pragma once
#include "core/RecordSet.h"

#include <QString>
#include <vector>

class QTableWidget;

namespace zorel::firme {

struct KolonaGrida {
    QString polje;
    QString naslov;  // as written in code (YUSCII); converted for display
    int sirina = 100;
    bool logicka = false;  // shown as a check mark
};

QTableWidget* napraviGrid(const std::vector<KolonaGrida>& kolone, QWidget* roditelj);
// Shows the rows in the set's order; the current row stays on the same bookmark when it is shown.
void napuniGrid(QTableWidget* g, const RecordSet& rs, const std::vector<KolonaGrida>& kolone);
// Puts the set's cursor on the grid's current row; false when the grid has no current row.
bool naTekuci(QTableWidget* g, RecordSet& rs);
// Moves the grid's current row by `pomak` rows, never past either end.
void pomeriRed(QTableWidget* g, int pomak);

}  // namespace zorel::firme
