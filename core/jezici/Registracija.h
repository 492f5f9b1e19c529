/*
 * Declares the entry point that registers the languages' schema, seed and procedures.
 */
#pragma once

namespace zorel::core::jezici {
void Registruj();
}
