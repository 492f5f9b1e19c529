#include "ui/izvoz/Registracija.h"

namespace zorel::ui::izvoz {

void Registruj() {}

}  // namespace zorel::ui::izvoz
