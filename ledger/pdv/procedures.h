// The procedures of the VAT calculation, registered at start-up.
#pragma once

namespace zorel::ledger::pdv {
void registrujProcedure();
}
