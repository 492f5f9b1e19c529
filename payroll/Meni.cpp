// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::payroll {

using namespace zorel::procesi;

void registrujMeni() {
    RegistrujMeni(QStringLiteral("payroll.meni"), 119,
                  {
                      Meni{},
                  });
}

}  // namespace zorel::payroll
