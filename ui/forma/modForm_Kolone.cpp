#include "ui/forma/modForm.h"

namespace zorel::modForm {

void PodesiKoloneGrida(const QString&, QTableView*) {}
void PrikaziAktivneKolone(const QString&, QTableView*) {}

}  // namespace zorel::modForm
