/*
 * Declares the one function that runs all the sales registrations.
 */
#pragma once

namespace zorel::sales {
void Registruj();
}
