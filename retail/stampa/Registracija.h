// The retail invoice prints at start-up.
#pragma once

namespace zorel::retail::stampa {

void RegistrujIzglede();

}  // namespace zorel::retail::stampa
