// The asset activities in the assembled program; their procedures come with the asset record's.
#include "assets/aktivnosti/Aktivnosti.h"
#include "assets/aktivnosti/F_Aktivnosti_OS_Det.h"
#include "assets/aktivnosti/F_Aktivnosti_OS_Lista.h"
#include "assets/aktivnosti/F_Aktivnosti_OS_Sel.h"
#include "core/modMetod.h"
#include "stock/dokumenti/OpisDokumenta.h"

namespace zorel::assets {

void registrujAktivnosti() {
    // Posting writes no voucher: the activity has no booking values.
    dokumenti::registruj({.kod = QStringLiteral("AOS"), .deklaracija = opisAktivnostiOS()});
    const QStringList show{QStringLiteral("Show")};
    modMetod::registruj(QStringLiteral("F_Aktivnosti_OS_Lista"),
                        {[]() -> QObject* { return new F_Aktivnosti_OS_Lista; }, show});
    modMetod::registruj(QStringLiteral("F_Aktivnosti_OS_Det"),
                        {[]() -> QObject* { return new F_Aktivnosti_OS_Det; }, show});
    modMetod::registruj(QStringLiteral("F_Aktivnosti_OS_Sel"),
                        {[]() -> QObject* { return new F_Aktivnosti_OS_Sel; }, show});
}

}  // namespace zorel::assets
