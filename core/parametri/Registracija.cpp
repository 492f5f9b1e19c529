#include "core/parametri/Registracija.h"

#include "core/Shema.h"
#include "core/modMetod.h"
#include "core/modStart.h"
#include "core/parametri/F_Parametri.h"
#include "core/parametri/UcitavanjeParametara.h"
#include "core/parametri/procedures.h"

namespace zorel::core::parametri {

void Registruj() {
    // The seeds: every parameter with its default. The table itself is core's.
    Shema::registruj(
        {QStringLiteral("core.parametri"), 11, QStringLiteral(":/core/parametri/schema.sql"), {}});
    registrujProcedure();
    modStart::postaviUcitavanjeParametara(&UcitajParametre);
    modMetod::registruj(QStringLiteral("F_Parametri"),
                        {[] { return new F_Parametri; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::core::parametri
