// The stored procedures of the stock locations.
#pragma once

namespace zorel::stock::lokacije {
void registrujProcedure();
}
