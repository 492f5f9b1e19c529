#include "core/modMetod.h"
#include "retail/kasa/clsKasa.h"

namespace zorel::retail::kasa {

void Registruj() {
    modMetod::registruj(QStringLiteral("clsKasa"), {[]() -> QObject* { return new clsKasa; },
                                                    {QStringLiteral("METALINK_Dnevni_Promet"),
                                                     QStringLiteral("METALINK_Zatvaranje_Dana")}});
}

}  // namespace zorel::retail::kasa
