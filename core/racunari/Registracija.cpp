/*
 * Registers the computers' schema under its name and SQL resource, then the procedures using its
 * tables.
 */
#include "core/racunari/Registracija.h"

#include "data/Shema.h"

namespace zorel::core::racunari {

void registrujProcedure();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("core.racunari"), 16, QStringLiteral(":/core/racunari/schema.sql"), {}});
    registrujProcedure();
}

}  // namespace zorel::core::racunari
