// The fixed-asset record: its tables (after the code lists they refer to) and procedures, with
// the checks of activities and location changes that its dialog makes, and the dialog.
#include "assets/aktivnosti/clsAktivnosti_OS.h"
#include "assets/os/F_OS_Det.h"
#include "assets/os/OS.h"
#include "assets/os/procedures.h"
#include "assets/promene/clsPromeneLokacijaOS.h"
#include "core/modMetod.h"
#include "data/Shema.h"

namespace zorel::assets {

void registrujOS() {
    Shema::registruj(
        {QStringLiteral("assets.os"), 100, QStringLiteral(":/assets/os/schema.sql"), {}});
    registrujProcedureOS();
    registrujProcedureAktivnosti();
    registrujProcedurePromena();
    modMetod::registruj(QStringLiteral("F_OS_Det"),
                        {[]() -> QObject* { return new F_OS_Det; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::assets
