/*
 * Declares the single call that registers the whole finance folder.
 */
#pragma once

namespace zorel::finance {
void Registruj();
}
