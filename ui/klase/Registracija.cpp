#include "ui/klase/Registracija.h"

namespace zorel::ui::klase {

void Registruj() {}

}  // namespace zorel::ui::klase
