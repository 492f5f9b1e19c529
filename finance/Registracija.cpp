/*
 * Registers the finance folder by calling the menu's registration first and then each subfolder's
 * own Registruj, declared here by namespace so that no header of theirs is included.
 */
#include "finance/Registracija.h"

namespace zorel::finance {

void registrujMeni();

namespace blagajna {
void Registruj();
}
namespace kartice {
void Registruj();
}
namespace izvodi {
void Registruj();
}
namespace uplate {
void Registruj();
}
namespace virmani {
void Registruj();
}
namespace kompenzacije {
void Registruj();
}
namespace kamate {
void Registruj();
}

void Registruj() {
    registrujMeni();
    izvodi::Registruj();
    blagajna::Registruj();
    uplate::Registruj();
    virmani::Registruj();
    kartice::Registruj();
    kompenzacije::Registruj();
    kamate::Registruj();
}

}  // namespace zorel::finance
