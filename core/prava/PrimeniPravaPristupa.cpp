#include "core/prava/PrimeniPravaPristupa.h"

namespace zorel::modOpsti {

void PrimeniPravaPristupa(QWidget*) {}
void ZakljucajKolonu(QTableView*, int, bool) {}
bool KolonaZakljucana(const QTableView*, int) { return false; }

}  // namespace zorel::modOpsti
