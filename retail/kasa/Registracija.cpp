#include "core/modMetod.h"
#include "retail/kasa/clsKasa.h"

namespace zorel::retail::kasa {

void Registruj() {
    modMetod::registruj(
        QStringLiteral("clsKasa"),
        {[]() -> QObject* { return new clsKasa; },
         {QStringLiteral("METALINK_Dnevni_Promet"), QStringLiteral("METALINK_Zatvaranje_Dana"),
          QStringLiteral("EPSON_Dnevni_Promet"), QStringLiteral("EPSON_Zatvaranje_Dana"),
          QStringLiteral("HCP_Dnevni_Izvestaj"), QStringLiteral("HCP_Presek_Stanja"),
          QStringLiteral("METALINK_PeriodicniPregled"), QStringLiteral("EPSON_PeriodicniPregled"),
          QStringLiteral("HCP_PeriodicniPregled"), QStringLiteral("Wings_PresekStanja"),
          QStringLiteral("Wings_ZatvaranjeDana"), QStringLiteral("Wings_PeriodicniPregled")}});
}

}  // namespace zorel::retail::kasa
