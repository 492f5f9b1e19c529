// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::assets {

using namespace zorel::procesi;

void registrujMeni() {
    RegistrujMeni(QStringLiteral("assets.meni"), 129,
                  {
                      Meni{},
                  });
}

}  // namespace zorel::assets
