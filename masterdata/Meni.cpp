// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::masterdata {

using namespace zorel::procesi;

void registrujMeni() {
    RegistrujMeni(QStringLiteral("masterdata.meni"), 39,
                  {
                      Meni{},
                  });
}

}  // namespace zorel::masterdata
