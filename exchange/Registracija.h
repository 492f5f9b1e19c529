/*
 * Declares the one call that connects the exchange to its users.
 */
#pragma once

namespace zorel::exchange {
void Registruj();
}
