/*
 * Registers the ledger in one call, the menu first and then each area. The areas' functions are
 * declared here by hand, so a new area needs a declaration and a call.
 */
#include "ledger/Registracija.h"

namespace zorel::ledger {

void registrujMeni();

namespace konta {
void Registruj();
}
namespace nalozi {
void Registruj();
}
namespace sheme {
void Registruj();
}
namespace knjizenje {
void Registruj();
}
namespace izvestaji {
void Registruj();
}
namespace pdv {
void Registruj();
}
namespace knjige {
void Registruj();
}

void Registruj() {
    registrujMeni();
    konta::Registruj();
    nalozi::Registruj();
    sheme::Registruj();
    knjizenje::Registruj();
    izvestaji::Registruj();
    pdv::Registruj();
    knjige::Registruj();
}

}  // namespace zorel::ledger
