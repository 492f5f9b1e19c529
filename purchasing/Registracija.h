// Registers the purchasing folder's schema, procedures and services at start-up.
#pragma once

namespace zorel::purchasing {
void Registruj();
}
