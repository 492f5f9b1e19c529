/*
 * Registers the schema script of the firms first, then the procedures that use its tables.
 */
#include "core/firme/Registracija.h"

#include "data/Shema.h"

namespace zorel::core::firme {

void registrujProcedure();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("core.firme"), 12, QStringLiteral(":/core/firme/schema.sql"), {}});
    registrujProcedure();
}

}  // namespace zorel::core::firme
