// Supplies this topic's forms to the dispatcher.
#include "core/modMetod.h"

namespace zorel::ui::admin::procesi {

void Registruj() {}

}  // namespace zorel::ui::admin::procesi
