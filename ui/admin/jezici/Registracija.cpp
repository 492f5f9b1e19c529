// Supplies this topic's forms to the dispatcher.
#include "core/modMetod.h"

namespace zorel::ui::admin::jezici {

void Registruj() {}

}  // namespace zorel::ui::admin::jezici
