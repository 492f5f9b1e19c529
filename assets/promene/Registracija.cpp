// The location changes in the assembled program; their procedures come with the asset record's.
#include "assets/promene/F_Promene_Lokacija_OS_Det.h"
#include "assets/promene/F_Promene_Lokacija_OS_Lista.h"
#include "assets/promene/F_Promene_Lokacija_OS_Sel.h"
#include "assets/promene/Promene.h"
#include "assets/promene/rptPromeneLokacijaOS.h"
#include "core/modMetod.h"
#include "stock/dokumenti/OpisDokumenta.h"

namespace zorel::assets {

void registrujPromene() {
    // Posting writes no voucher: the change has no booking values.
    dokumenti::registruj({.kod = QStringLiteral("PLOS"), .deklaracija = opisPromeneLokacije()});
    const QStringList show{QStringLiteral("Show")};
    modMetod::registruj(QStringLiteral("F_Promene_Lokacija_OS_Lista"),
                        {[]() -> QObject* { return new F_Promene_Lokacija_OS_Lista; }, show});
    modMetod::registruj(QStringLiteral("F_Promene_Lokacija_OS_Det"),
                        {[]() -> QObject* { return new F_Promene_Lokacija_OS_Det; }, show});
    modMetod::registruj(QStringLiteral("F_Promene_Lokacija_OS_Sel"),
                        {[]() -> QObject* { return new F_Promene_Lokacija_OS_Sel; }, show});
    rptPromeneLokacijaOS::registruj();
}

}  // namespace zorel::assets
