// Columns that keep their proportions: each visible column's share of the grid's width is
// recorded once, and on every resize each column gets its share of the grid's width less the
// record selectors and the scroll bar (650 twips).
#pragma once
#include <vector>

class QTableView;

namespace zorel::modForm {

// Each visible column's share of the sum of the visible widths (0 for a hidden one).
std::vector<double> UdeliKolona(const QTableView* grid);
// Sets the visible columns with a share to that share of the grid's width less `osnova` twips.
void RasporediPoUdelima(QTableView* grid, const std::vector<double>& udeli, int osnova = 650);

}  // namespace zorel::modForm
