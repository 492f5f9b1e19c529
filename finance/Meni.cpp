// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::finance {

using namespace zorel::procesi;

void registrujMeni() {
    RegistrujMeni(QStringLiteral("finance.meni"), 89,
                  {
                      Meni{},
                  });
}

}  // namespace zorel::finance
