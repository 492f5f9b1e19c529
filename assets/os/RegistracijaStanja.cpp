// The state screens of fixed assets by group and by account, the overview, and their grouped
// prints.
#include "assets/os/F_OS_Stanje.h"
#include "assets/os/Pre_OS.h"
#include "core/modMetod.h"

namespace zorel::assets {

void registrujStanjeOS() {
    modMetod::registruj(QStringLiteral("F_OS_Po_Grupama_List"),
                        {[]() -> QObject* { return new F_OS_Stanje(StanjePoGrupama()); },
                         {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_OS_Po_Kontima_List"),
                        {[]() -> QObject* { return new F_OS_Stanje(StanjePoKontima()); },
                         {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("Pre_OS"),
                        {[]() -> QObject* { return new Pre_OS; }, {QStringLiteral("Show")}});
    rptOSStanje::registruj();
}

}  // namespace zorel::assets
