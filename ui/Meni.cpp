// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::ui {

using namespace zorel::procesi;

void registrujMeni() {
    RegistrujMeni(QStringLiteral("ui.meni"), 29,
                  {
                      Meni{},
                  });
}

}  // namespace zorel::ui
