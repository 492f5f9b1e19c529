// modMis: the mouse wheel on detail forms: a wheel turn over a visible grid of a hooked form
// scrolls that grid three rows, whatever the turn's size, and nothing else scrolls with it.
// Forms that are not hooked keep Qt's own wheel scrolling.
#pragma once
#include <QPoint>

class QWidget;
class QTableView;

namespace zorel::modMis {

// Hooks the form: one event filter that takes the vertical wheel turns over the form and its
// controls. A second call on the same form does nothing.
void PrikaciTocak(QWidget* forma);
bool JePrikacen(const QWidget* forma);
// The point (global) lies inside the widget's rectangle, edges included.
bool UnutarProzora(const QWidget* w, const QPoint& tacka);
// Scrolls the grid three rows down (delta below 0) or up (any other delta).
void SkrolujGrid(QTableView* grid, int tasteri, int delta, const QPoint& tacka);

}  // namespace zorel::modMis

namespace zorel::modForm {
// The wheel turn goes to the first visible grid of the form (in child order) whose rectangle
// holds the point; false when no grid does.
bool PrenesiTocakGridu(QWidget* forma, int tasteri, int delta, const QPoint& tacka);
}  // namespace zorel::modForm
