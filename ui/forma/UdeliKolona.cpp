/*
 * Measures which part of the visible width each column of a grid takes, then sizes the columns by
 * those parts. Shares are indexed by model column, so they hold only while the column order stays
 * the same.
 */
#include "ui/forma/UdeliKolona.h"

#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableView>

#include <cmath>

namespace zorel::modForm {

std::vector<double> UdeliKolona(const QTableView* grid) {
    const int n = grid->model() ? grid->model()->columnCount() : 0;
    std::vector<double> udeli(size_t(n), 0.0);
    double ukupno = 0;
    for (int k = 0; k < n; ++k)
        if (!grid->isColumnHidden(k)) ukupno += grid->columnWidth(k);
    // All columns hidden or no model: the shares stay 0, which RasporediPoUdelima skips.
    if (ukupno <= 0) return udeli;
    for (int k = 0; k < n; ++k)
        if (!grid->isColumnHidden(k)) udeli[size_t(k)] = grid->columnWidth(k) / ukupno;
    return udeli;
}

void RasporediPoUdelima(QTableView* grid, const std::vector<double>& udeli, int osnova) {
    const int sirina = Sirina(grid) - osnova;
    const int n = grid->model() ? grid->model()->columnCount() : 0;
    if (sirina <= 0) return;
    // Listeners to the header's sectionResized do not hear these widths as if the user had dragged
    // them.
    const QSignalBlocker b(grid->horizontalHeader());
    for (int k = 0; k < n && k < int(udeli.size()); ++k)
        if (!grid->isColumnHidden(k) && udeli[size_t(k)] > 0)
            grid->setColumnWidth(k, modRs::uPiksele(int(std::lround(sirina * udeli[size_t(k)]))));
}

}  // namespace zorel::modForm
