#pragma once

namespace zorel::assets {
// The location changes: the declared change, the register, dialog and selection, the summary's
// layout.
void registrujPromene();
}  // namespace zorel::assets
