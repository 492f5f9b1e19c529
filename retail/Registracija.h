/*
 * Declares the single entry point that registers the retail folder.
 */
#pragma once

namespace zorel::retail {
void Registruj();
}
