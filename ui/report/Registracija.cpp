#include "ui/report/Registracija.h"

namespace zorel::ui::report {

void Registruj() {}

}  // namespace zorel::ui::report
