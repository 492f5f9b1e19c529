// modMis: the mouse wheel on detail forms: a wheel turn over a visible grid of the form scrolls
// that grid three rows, whatever the turn's size.
#pragma once
#include <QPoint>

class QWidget;
class QTableView;

namespace zorel::modMis {

// Hooks the form once, when it loads.
void PrikaciTocak(QWidget* forma);
// The point (global) lies inside the widget's rectangle, edges included.
bool UnutarProzora(const QWidget* w, const QPoint& tacka);
// Scrolls the grid three rows down (delta below 0) or up.
void SkrolujGrid(QTableView* grid, int tasteri, int delta, const QPoint& tacka);

}  // namespace zorel::modMis

namespace zorel::modForm {
// The wheel turn goes to the first visible grid of the form (in control order) under the point.
void PrenesiTocakGridu(QWidget* forma, int tasteri, int delta, const QPoint& tacka);
}  // namespace zorel::modForm
