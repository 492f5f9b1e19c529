#include "ui/forma/Registracija.h"

namespace zorel::ui::forma {

void Registruj() {}

}  // namespace zorel::ui::forma
