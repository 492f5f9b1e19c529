/*
 * Declares the one call that registers the ledger's parts.
 */
#pragma once

namespace zorel::ledger {
void Registruj();
}
