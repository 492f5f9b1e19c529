// Registers this topic's schema, procedures and hooks at start-up.
#pragma once

namespace zorel::ui::izvoz {
void Registruj();
// The registers' "U Excel" command through modExcel::IzveziListu. Not yet part of Registruj:
// a register test still expects that command to do nothing without a hook.
void PoveziIzvozRegistara();
}
