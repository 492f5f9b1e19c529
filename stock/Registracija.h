// Registers the stock folder's schema, procedures and services at start-up.
#pragma once

namespace zorel::stock {
void Registruj();
}
