#include "core/jezici/modMultiKulti.h"

namespace zorel::modMultiKulti {

void PrevediFormu(QWidget*) {}
QString PrevediTekst(const QString& tekst, int) { return tekst; }
QString PrevediNaJezik(const QString& tekst, int, const QString&) { return tekst; }
int DajIdJezika(const QString&) { return 0; }
void PonistiPrevode() {}

}  // namespace zorel::modMultiKulti
