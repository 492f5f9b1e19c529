// Schema, procedures and forms of the price lists.
#include "data/Shema.h"

namespace zorel::masterdata::cenovnici {

void registrujProcedure();
void registrujForme();

void Registruj() {
    Shema::registruj({QStringLiteral("masterdata.cenovnici"),
                      39,
                      QStringLiteral(":/masterdata/cenovnici/schema.sql"),
                      {}});
    registrujProcedure();
    registrujForme();
}

}  // namespace zorel::masterdata::cenovnici
