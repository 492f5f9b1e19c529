// The back-office register of retail receipts for the dispatcher.
#include "core/modMetod.h"
#include "retail/register/F_MLP_Ir_Lista.h"

namespace zorel::retail::registar {

void Registruj() {
    modMetod::registruj(QStringLiteral("F_MLP_Ir_Lista"),
                        {[] { return new F_MLP_Ir_Lista; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::retail::registar
