// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::exchange {

using namespace zorel::procesi;

void registrujMeni() {
    RegistrujMeni(QStringLiteral("exchange.meni"), 139,
                  {
                      Meni{},
                  });
}

}  // namespace zorel::exchange
