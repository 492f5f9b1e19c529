// Posting schemes per firm and document type: schema, procedures, the screens and the mapping
// dialog by name.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "ledger/sheme/F_Zh_Det.h"
#include "ledger/sheme/F_Zh_Lista.h"
#include "ledger/sheme/F_Zh_Stavka_Det.h"
#include "ledger/sheme/Izb_Mapiranje_Lagera.h"
#include "ledger/sheme/procedures.h"

namespace zorel::ledger::sheme {

// Each factory returns a new object that the caller must own, as the scheme copy does with a
// unique_ptr.
void Registruj() {
    Shema::registruj(
        {QStringLiteral("ledger.sheme"), 52, QStringLiteral(":/ledger/sheme/schema.sql"), {}});
    registrujProcedure();
    // The scheme copy requests the dialog by exactly this text. If the two names differ, it still
    // compiles, but the copy finds no form and runs without the mapping step.
    modMetod::registruj(QStringLiteral("Izb_Mapiranje_Lagera"),
                        {[] { return new Izb_Mapiranje_Lagera; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Zh_Lista"),
                        {[] { return new F_Zh_Lista; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Zh_Det"), {[] { return new F_Zh_Det; }, {}});
    modMetod::registruj(QStringLiteral("F_Zh_Stavka_Det"),
                        {[] { return new F_Zh_Stavka_Det; }, {}});
}

}  // namespace zorel::ledger::sheme
