#include "core/parametri/Registracija.h"

#include "core/modStart.h"
#include "core/parametri/UcitavanjeParametara.h"
#include "core/parametri/procedures.h"
#include "data/Shema.h"

namespace zorel::core::parametri {

void Registruj() {
    // The seeds: every parameter with its default. The table itself is core's.
    Shema::registruj(
        {QStringLiteral("core.parametri"), 11, QStringLiteral(":/core/parametri/schema.sql"), {}});
    registrujProcedure();
    modStart::postaviUcitavanjeParametara(&UcitajParametre);
}

}  // namespace zorel::core::parametri
