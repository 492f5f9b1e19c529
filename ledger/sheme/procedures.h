// The procedures of the posting schemes, registered at start-up.
#pragma once

namespace zorel::ledger::sheme {
void registrujProcedure();
}
