// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::production {

using namespace zorel::procesi;

void registrujMeni() {
    RegistrujMeni(QStringLiteral("production.meni"), 99,
                  {
                      Meni{},
                  });
}

}  // namespace zorel::production
