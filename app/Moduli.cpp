#include "app/Moduli.h"

#include "core/Registracija.h"
#include "masterdata/Registracija.h"
#include "purchasing/Registracija.h"
#include "stock/Registracija.h"
#include "ui/Registracija.h"

namespace zorel {

void RegistrujModule() {
    core::Registruj();
    ui::Registruj();
    masterdata::Registruj();
    stock::Registruj();
    purchasing::Registruj();
}

}  // namespace zorel
