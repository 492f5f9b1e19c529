#include "core/modMetod.h"
#include "stock/lager/F_SLG.h"
#include "stock/lager/F_SLG_FIN.h"
#include "stock/lager/PregledLagera.h"

namespace zorel::stock::lager {

void Registruj() {
    PregledLagera::registrujProcedure();
    modMetod::registruj(QStringLiteral("F_SLG"),
                        {[] { return new F_SLG; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_SLG_FIN"),
                        {[] { return new F_SLG_FIN; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::stock::lager
