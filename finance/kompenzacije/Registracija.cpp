// Set-offs, special closings and the exchange-difference calculation register.
#include "data/Shema.h"
#include "finance/kompenzacije/rptKompenzacija.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::finance::kompenzacije {

void registrujProcedure();
void registrujIzvore();
void registrujForme();

void Registruj() {
    report::registrujIzvestaj({QStringLiteral("rptKompenzacija"), &rptKompenzacija::napravi, {}});
    Shema::registruj({QStringLiteral("finance.kompenzacije"),
                      84,
                      QStringLiteral(":/finance/kompenzacije/schema.sql"),
                      {}});
    registrujProcedure();
    registrujIzvore();
    registrujForme();
}

}  // namespace zorel::finance::kompenzacije
