// VAT calculations: schema, procedures, the booking values of "PDV" and the screens by name.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "ledger/pdv/F_Obracun_PDV_Det.h"
#include "ledger/pdv/F_Obracun_PDV_Lista.h"
#include "ledger/pdv/procedures.h"

namespace zorel::ledger::pdv {

void Registruj() {
    Shema::registruj(
        {QStringLiteral("ledger.pdv"), 53, QStringLiteral(":/ledger/pdv/schema.sql"), {}});
    registrujProcedure();
    modMetod::registruj(QStringLiteral("F_Obracun_PDV_Lista"),
                        {[] { return new F_Obracun_PDV_Lista; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Obracun_PDV_Det"),
                        {[] { return new F_Obracun_PDV_Det; }, {}});
}

}  // namespace zorel::ledger::pdv
