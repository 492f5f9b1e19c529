#include "payroll/Registracija.h"

#include "core/modMetod.h"
#include "payroll/clsStampa.h"

namespace zorel::payroll {

void registrujMeni();

void Registruj() {
    registrujMeni();
    modMetod::registruj(
        QStringLiteral("clsStampa"),
        {[] { return new clsStampa; },
         {QStringLiteral("PrikaziInterniObracunKamata"),
          QStringLiteral("PrikaziUsluzniObracunKamata"), QStringLiteral("PrikaziBlagajnuBonova"),
          QStringLiteral("PrikaziMaloprodajnePredracune"),
          QStringLiteral("PrikaziPrijemnicuZaMagacionera")}});
}

}  // namespace zorel::payroll
