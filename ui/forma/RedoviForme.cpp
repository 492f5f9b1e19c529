/*
 * Adds each caption, its control and an optional extra widget as a new bottom row of a grid
 * layout; the note version wraps its text in a label and goes the same way.
 */
#include "ui/forma/RedoviForme.h"

#include <QGridLayout>
#include <QLabel>

namespace zorel {

RedoviForme::RedoviForme(QWidget* okvir) : grid_(new QGridLayout(okvir)) {}

QLabel* RedoviForme::red(const QString& natpis, QWidget* kontrola, QWidget* dodatak) {
    const int r = grid_->rowCount();
    auto* l = new QLabel(natpis);
    if (imeNatpisa_) {
        l->setObjectName(QLatin1String(imeNatpisa_));
        l->setProperty("Index", r);
    }
    grid_->addWidget(l, r, 0);
    grid_->addWidget(kontrola, r, 1, 1, dodatak ? 1 : 2);
    if (dodatak) grid_->addWidget(dodatak, r, 2);
    return l;
}

QLabel* RedoviForme::red(const QString& natpis, QWidget* kontrola, const QString& napomena) {
    return red(natpis, kontrola, new QLabel(napomena));
}

// Stretches the row after the last one, so it belongs after the last red().
void RedoviForme::zavrsi() { grid_->setRowStretch(grid_->rowCount(), 1); }

}  // namespace zorel
