/*
 * Passes the start-up registration on to the administration topics, whose functions are declared
 * here by hand and must match their definitions to link.
 */
#include "ui/admin/Registracija.h"

namespace zorel::ui::admin {

namespace korisnici {
void Registruj();
}
namespace procesi {
void Registruj();
}
namespace racunari {
void Registruj();
}
namespace stampac {
void Registruj();
}
namespace jezici {
void Registruj();
}
namespace katalog {
void Registruj();
}

void Registruj() {
    korisnici::Registruj();
    procesi::Registruj();
    racunari::Registruj();
    stampac::Registruj();
    jezici::Registruj();
    katalog::Registruj();
}

}  // namespace zorel::ui::admin
