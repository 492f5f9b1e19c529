// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::ledger {

using namespace zorel::procesi;

void registrujMeni() {
    RegistrujMeni(QStringLiteral("ledger.meni"), 59,
                  {
                      Meni{},
                  });
}

}  // namespace zorel::ledger
