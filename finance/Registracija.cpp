#include "finance/Registracija.h"

namespace zorel::finance {

void registrujMeni();

namespace blagajna {
void Registruj();
}
namespace izvodi {
void Registruj();
}
namespace uplate {
void Registruj();
}

void Registruj() {
    registrujMeni();
    izvodi::Registruj();
    blagajna::Registruj();
    uplate::Registruj();
}

}  // namespace zorel::finance
