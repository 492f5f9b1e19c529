// Requisitions, handovers, internal requisitions, loans and discharges: schema, procedures and
// their descriptors.
#pragma once

namespace zorel::stock::trebovanja {
void Registruj();
}
