// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::stock {

using namespace zorel::procesi;

void registrujMeni() {
    RegistrujMeni(QStringLiteral("stock.meni"), 49,
                  {
                      Meni{},
                  });
}

}  // namespace zorel::stock
