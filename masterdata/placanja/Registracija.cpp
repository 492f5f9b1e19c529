// Payment methods, card kinds, invoice statuses, payment types and payment references.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "masterdata/placanja/F_Tip_Uplate_Det.h"
#include "masterdata/placanja/Sifarnici.h"

namespace zorel::masterdata::placanja {

void registrujProcedure();

void Registruj() {
    Shema::registruj({QStringLiteral("masterdata.placanja"),
                      31,
                      QStringLiteral(":/masterdata/placanja/schema.sql"),
                      {}});
    for (const zorel::sifarnici::Sifarnik* s :
         {&zorel::placanja::NaciniPlacanja(), &zorel::placanja::VrstePlatnihKartica(),
          &zorel::placanja::PlatneKartice(), &zorel::placanja::StatusiRacuna(),
          &zorel::placanja::TipoviUplata()})
        zorel::sifarnici::registruj(*s);
    // After the declared ones: these differ from the plain procedures.
    registrujProcedure();
    // The payment types' dialog of its own, under the declared name.
    modMetod::registruj(QStringLiteral("F_Tip_Uplate_Det"),
                        {[] { return new F_Tip_Uplate_Det; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::masterdata::placanja
