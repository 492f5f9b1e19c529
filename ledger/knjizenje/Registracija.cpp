// The ledger posting engine: the fixed map of posting document codes, the registry of booking
// values per code and the posting members of clsDokument.
#include "ledger/knjizenje/FinansijskiMotor.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"

namespace zorel::ledger::knjizenje {

void registrujProcedure();

void Registruj() {
    registrujProcedure();
    FinansijskoKnjizenje::postavi(
        {.Proknjizi = Proknjizi, .Rasknjizi = Rasknjizi, .ProknjiziStari = ProknjiziStari});
}

}  // namespace zorel::ledger::knjizenje
