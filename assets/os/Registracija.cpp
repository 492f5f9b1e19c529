// The fixed-asset record: its tables (after the code lists they refer to) and procedures, with
// the checks of activities and location changes that its dialog makes.
#include "assets/aktivnosti/clsAktivnosti_OS.h"
#include "assets/os/OS.h"
#include "assets/os/procedures.h"
#include "assets/promene/clsPromeneLokacijaOS.h"
#include "data/Shema.h"

namespace zorel::assets {

void registrujOS() {
    Shema::registruj(
        {QStringLiteral("assets.os"), 100, QStringLiteral(":/assets/os/schema.sql"), {}});
    registrujProcedureOS();
    registrujProcedureAktivnosti();
    registrujProcedurePromena();
}

}  // namespace zorel::assets
