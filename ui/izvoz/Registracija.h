// Registers this topic's schema, procedures and hooks at start-up.
#pragma once

namespace zorel::ui::izvoz {
void Registruj();
// The registers' "U Excel" command through modExcel::IzveziListu (part of Registruj).
void PoveziIzvozRegistara();
}  // namespace zorel::ui::izvoz
