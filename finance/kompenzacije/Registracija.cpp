// Set-offs, special closings and the exchange-difference calculation register.
#include "data/Shema.h"

namespace zorel::finance::kompenzacije {

void registrujProcedure();
void registrujIzvore();
void registrujForme();

void Registruj() {
    Shema::registruj({QStringLiteral("finance.kompenzacije"),
                      84,
                      QStringLiteral(":/finance/kompenzacije/schema.sql"),
                      {}});
    registrujProcedure();
    registrujIzvore();
    registrujForme();
}

}  // namespace zorel::finance::kompenzacije
