// The stored procedures of the system parameters.
#pragma once

namespace zorel::core::parametri {
void registrujProcedure();
}
