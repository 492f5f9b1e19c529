/*
 * Declares the registration call for the metadata forms and business class.
 */
#pragma once

namespace zorel::ui::metapodaci {
void Registruj();
}
