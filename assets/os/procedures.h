#pragma once

namespace zorel::assets {
// The fixed-asset record's procedures.
void registrujProcedureOS();
}  // namespace zorel::assets
