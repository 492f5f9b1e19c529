// Schema, procedures and forms of the price lists.
#include "data/Shema.h"
#include "masterdata/cenovnici/rptCenovnik.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::masterdata::cenovnici {

void registrujProcedure();
void registrujForme();

void Registruj() {
    report::registrujIzvestaj({QStringLiteral("rptCenovnik"), &rptCenovnik::napravi, {}});
    Shema::registruj({QStringLiteral("masterdata.cenovnici"),
                      39,
                      QStringLiteral(":/masterdata/cenovnici/schema.sql"),
                      {}});
    registrujProcedure();
    registrujForme();
}

}  // namespace zorel::masterdata::cenovnici
