// Supplies this topic's forms to the dispatcher.
#include "core/modMetod.h"

namespace zorel::ui::admin::racunari {

void Registruj() {}

}  // namespace zorel::ui::admin::racunari
