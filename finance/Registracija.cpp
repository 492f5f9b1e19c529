#include "finance/Registracija.h"

namespace zorel::finance {

void registrujMeni();

namespace blagajna {
void Registruj();
}
namespace virmani {
void Registruj();
}

void Registruj() {
    registrujMeni();
    blagajna::Registruj();
    virmani::Registruj();
}

}  // namespace zorel::finance
