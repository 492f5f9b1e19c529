// The client and foreign invoice layouts in the registry of layouts.
#pragma once

namespace zorel::sales::stampa {

void RegistrujIzglede();

}  // namespace zorel::sales::stampa
