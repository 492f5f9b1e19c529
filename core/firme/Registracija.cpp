#include "core/firme/Registracija.h"

#include "core/Shema.h"
#include "core/firme/F_Komitenti_Izbor.h"
#include "core/modMetod.h"

namespace zorel::core::firme {

void registrujProcedure();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("core.firme"), 12, QStringLiteral(":/core/firme/schema.sql"), {}});
    registrujProcedure();
    // Opened by name where a screen lets the user pick another firm (the scheme import).
    modMetod::registruj(QStringLiteral("F_Komitenti_Izbor"),
                        {[] { return new F_Komitenti_Izbor; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::core::firme
