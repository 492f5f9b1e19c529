// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::reports {

using namespace zorel::procesi;

void registrujMeni() {
    RegistrujMeni(QStringLiteral("reports.meni"), 149,
                  {
                      Meni{},
                  });
}

}  // namespace zorel::reports
