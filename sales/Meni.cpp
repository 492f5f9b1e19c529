// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::sales {

using namespace zorel::procesi;

void registrujMeni() {
    RegistrujMeni(QStringLiteral("sales.meni"), 69,
                  {
                      Meni{},
                  });
}

}  // namespace zorel::sales
