/*
 * Declares the one call that registers the access rights procedures.
 */
#pragma once

namespace zorel::core::prava {
void Registruj();
}
