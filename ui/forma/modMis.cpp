#include "ui/forma/modMis.h"

namespace zorel::modMis {

void PrikaciTocak(QWidget*) {}
bool UnutarProzora(const QWidget*, const QPoint&) { return false; }
void SkrolujGrid(QTableView*, int, int, const QPoint&) {}

}  // namespace zorel::modMis

namespace zorel::modForm {
void PrenesiTocakGridu(QWidget*, int, int, const QPoint&) {}
}  // namespace zorel::modForm
