// The fixed-asset record: its tables (after the code lists they refer to) and procedures, with
// the checks of activities and location changes that its dialog makes, the dialog, the
// register, selection, chooser and card, and the card's print.
#include "assets/aktivnosti/clsAktivnosti_OS.h"
#include "assets/os/F_OS_Det.h"
#include "assets/os/F_OS_Izbor.h"
#include "assets/os/F_OS_Kartica.h"
#include "assets/os/F_OS_List.h"
#include "assets/os/F_OS_Sel.h"
#include "assets/os/OS.h"
#include "assets/os/procedures.h"
#include "assets/promene/clsPromeneLokacijaOS.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "payroll/clsStampa.h"

namespace zorel::assets {

void registrujOS() {
    Shema::registruj(
        {QStringLiteral("assets.os"), 100, QStringLiteral(":/assets/os/schema.sql"), {}});
    registrujProcedureOS();
    registrujProcedureAktivnosti();
    registrujProcedurePromena();
    modMetod::registruj(QStringLiteral("F_OS_Det"),
                        {[]() -> QObject* { return new F_OS_Det; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_OS_List"),
                        {[]() -> QObject* { return new F_OS_List; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_OS_Sel"),
                        {[]() -> QObject* { return new F_OS_Sel; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_OS_Izbor"),
                        {[]() -> QObject* { return new F_OS_Izbor; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_OS_Kartica"),
                        {[]() -> QObject* { return new F_OS_Kartica; }, {QStringLiteral("Show")}});
    rptOSKartica::registruj();
    clsStampa::postaviSitanInventar([] { F_OS_List::Otvori(true); });
}

}  // namespace zorel::assets
