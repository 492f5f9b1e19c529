#pragma once

namespace zorel::assets {
// The fixed-asset record's tables, procedures and forms.
void registrujOS();
}  // namespace zorel::assets
