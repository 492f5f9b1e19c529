// The customer order into a retail invoice: the conversions this folder installs into the
// order class at start-up.
#pragma once

namespace zorel::retail::racuni {

void registrujPorudzbe();

}  // namespace zorel::retail::racuni
