// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::core {

using namespace zorel::procesi;

void registrujMeni() {
    RegistrujMeni(QStringLiteral("core.meni"), 21,
                  {
                      Meni{
                          {OpstiMaticniPodaci, "Sistem", "Izvršavanje skripta", "F_Skript"},
                          {OpstiMaticniPodaci, "Sistem", "Korisnicke aktivnosti",
                           "Pre_Korisnicke_Aktivnosti"},
                      },
                  });
}

}  // namespace zorel::core
