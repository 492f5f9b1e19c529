/*
 * Declares the one call that registers the processes' schema module, seed rows and procedures.
 */
#pragma once

namespace zorel::core::procesi {
void Registruj();
}
