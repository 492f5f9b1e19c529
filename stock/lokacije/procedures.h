// The stored procedures of the stock locations and of their warehouse rows.
#pragma once

namespace zorel::stock::lokacije {
void registrujProcedure();
// Stavke_Magacina (procedures_magacini.cpp).
void registrujProcedureMagacina();
}  // namespace zorel::stock::lokacije
