/*
 * Calls the Registruj of fourteen folder namespaces in turn, core first and reports last. main
 * runs it after the application object and the locale are set and before modStart::Main, so
 * whatever the folders register is in place when start-up begins.
 */
#include "app/Moduli.h"

#include "assets/Registracija.h"
#include "core/Registracija.h"
#include "exchange/Registracija.h"
#include "finance/Registracija.h"
#include "ledger/Registracija.h"
#include "masterdata/Registracija.h"
#include "payroll/Registracija.h"
#include "production/Registracija.h"
#include "purchasing/Registracija.h"
#include "reports/Registracija.h"
#include "retail/Registracija.h"
#include "sales/Registracija.h"
#include "stock/Registracija.h"
#include "ui/Registracija.h"

namespace zorel {

void RegistrujModule() {
    core::Registruj();
    ui::Registruj();
    masterdata::Registruj();
    stock::Registruj();
    ledger::Registruj();
    sales::Registruj();
    purchasing::Registruj();
    finance::Registruj();
    production::Registruj();
    retail::Registruj();
    payroll::Registruj();
    assets::Registruj();
    exchange::Registruj();
    reports::Registruj();
}

}  // namespace zorel
