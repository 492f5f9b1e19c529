#pragma once

namespace zorel::assets {
// The asset activities: the declared activity, the register, dialog and selection.
void registrujAktivnosti();
}  // namespace zorel::assets
