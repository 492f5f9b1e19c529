// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::purchasing {

using namespace zorel::procesi;

void registrujMeni() {
    RegistrujMeni(QStringLiteral("purchasing.meni"), 79,
                  {
                      Meni{},
                  });
}

}  // namespace zorel::purchasing
