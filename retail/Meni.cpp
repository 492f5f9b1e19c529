// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::retail {

using namespace zorel::procesi;

void registrujMeni() {
    RegistrujMeni(QStringLiteral("retail.meni"), 109,
                  {
                      Meni{},
                  });
}

}  // namespace zorel::retail
