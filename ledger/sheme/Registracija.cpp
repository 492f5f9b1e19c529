// Posting schemes per firm and document type: schema, procedures and the mapping dialog by name.
#include "core/Shema.h"
#include "core/modMetod.h"
#include "ledger/sheme/Izb_Mapiranje_Lagera.h"
#include "ledger/sheme/procedures.h"

namespace zorel::ledger::sheme {

void Registruj() {
    Shema::registruj({QStringLiteral("ledger.sheme"), 52, QStringLiteral(":/ledger/sheme/schema.sql"), {}});
    registrujProcedure();
    modMetod::registruj(QStringLiteral("Izb_Mapiranje_Lagera"),
                        {[] { return new Izb_Mapiranje_Lagera; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::ledger::sheme
