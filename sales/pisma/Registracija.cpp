// Book letters: the VAT book layout of issued invoices that the books print on.
#include "sales/pisma/rptKIR.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::sales::pisma {

void Registruj() {
    report::registrujIzvestaj({QStringLiteral("rptKIR"), &rptKIR::napravi, &rptKIR::Primer});
}

}  // namespace zorel::sales::pisma
