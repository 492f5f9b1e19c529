// The asset stocktaking in the assembled program; no booking values.
#include "assets/popis/F_SPopis_OS.h"
#include "assets/popis/F_ZPopis_OS_Det.h"
#include "assets/popis/F_ZPopis_OS_List.h"
#include "assets/popis/Popis.h"
#include "assets/popis/PopisOS.h"
#include "assets/popis/rptOSPopis.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "stock/dokumenti/OpisDokumenta.h"

namespace zorel::assets {

// Has to run before the forms are asked for by name. F_ZPopis_OS_List opens the lines through
// NapraviFormu with "F_SPopis_OS", so the names given here must match those used there.
void registrujPopis() {
    Shema::registruj(
        {QStringLiteral("assets.popis"), 102, QStringLiteral(":/assets/popis/schema.sql"), {}});
    registrujProcedurePopisa();
    // The code here is the same text as in the descriptor's kod, so change both together.
    dokumenti::registruj({.kod = QStringLiteral("POP_OS"), .deklaracija = opisPopisaOS()});
    const QStringList show{QStringLiteral("Show")};
    // The factory makes a new form without a parent, and whoever asked for it must delete it, as
    // OtvoriStavke does with a unique_ptr.
    modMetod::registruj(QStringLiteral("F_ZPopis_OS_List"),
                        {[]() -> QObject* { return new F_ZPopis_OS_List; }, show});
    modMetod::registruj(QStringLiteral("F_ZPopis_OS_Det"),
                        {[]() -> QObject* { return new F_ZPopis_OS_Det; }, show});
    modMetod::registruj(QStringLiteral("F_SPopis_OS"),
                        {[]() -> QObject* { return new F_SPopis_OS; }, show});
    rptOSPopis::registruj();
}

}  // namespace zorel::assets
