// The procedures of the stock positions (s_Stv_Lag_*), registered in the catalogue.
#pragma once

namespace zorel::stock::pozicije {

void registrujProcedure();
void registrujProcedureListi();  // the lists and look-ups

}  // namespace zorel::stock::pozicije
