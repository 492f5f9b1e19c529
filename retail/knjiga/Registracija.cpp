// The book of retail receipts paid by transfer and its selection for the dispatcher.
#include "core/modMetod.h"
#include "retail/knjiga/F_Mlp_Knjiga.h"
#include "retail/knjiga/F_Mlp_Knjiga_Sel.h"

namespace zorel::retail::knjiga {

void Registruj() {
    modMetod::registruj(QStringLiteral("F_Mlp_Knjiga"),
                        {[] { return new F_Mlp_Knjiga; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Mlp_Knjiga_Sel"),
                        {[] { return new F_Mlp_Knjiga_Sel; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::retail::knjiga
