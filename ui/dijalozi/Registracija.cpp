#include "ui/dijalozi/Registracija.h"

namespace zorel::ui::dijalozi {

void Registruj() {}

}  // namespace zorel::ui::dijalozi
