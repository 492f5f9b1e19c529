// Shortages, surpluses and write-offs: schema, procedures and their descriptors.
#pragma once

namespace zorel::stock::korekcije {
void Registruj();
}
