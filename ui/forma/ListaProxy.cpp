/*
 * Gives registers and choosers one way to place a grid's cursor, word its position and read raw
 * values, all in the row numbers of the grid's own model.
 */
#include "ui/forma/ListaProxy.h"

#include <QTableView>
#include <algorithm>

namespace zorel::lista {

QString TekstPozicije(int red, int brojRedova) {
    if (brojRedova == 0 || red < 0) return QString();
    return QString::number(red + 1) + QStringLiteral("-i od ") + QString::number(brojRedova);
}

void PostaviRed(QTableView* grid, int red) {
    const QAbstractItemModel* m = grid->model();
    const int n = m->rowCount();
    if (n == 0) {
        grid->setCurrentIndex(QModelIndex());
        return;
    }
    red = std::clamp(red, 0, n - 1);
    // Stops at the last column even if that one is hidden, so the index stays valid when there are
    // columns.
    int kolona = 0;
    while (kolona < m->columnCount() - 1 && grid->isColumnHidden(kolona)) ++kolona;
    grid->setCurrentIndex(m->index(red, kolona));
}

QVariant Vrednost(const QTableView* grid, int red, int kolona) {
    if (red < 0 || kolona < 0) return QVariant();
    return grid->model()->index(red, kolona).data(Qt::EditRole);
}

}  // namespace zorel::lista
