#include "ui/metapodaci/Registracija.h"

namespace zorel::ui::metapodaci {

void Registruj() {}

}  // namespace zorel::ui::metapodaci
