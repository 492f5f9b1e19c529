#include "ui/dijalozi/Registracija.h"

#include "ui/dijalozi/Izbori.h"

namespace zorel::ui::dijalozi {

void Registruj() { izbori::InstalirajPrikaz(); }

}  // namespace zorel::ui::dijalozi
