// Schema and procedures of the book catalogue.
#include "data/Shema.h"

namespace zorel::masterdata::knjige {

void registrujProcedure();

void Registruj() {
    Shema::registruj({QStringLiteral("masterdata.knjige"),
                      39,
                      QStringLiteral(":/masterdata/knjige/schema.sql"),
                      {}});
    registrujProcedure();
}

}  // namespace zorel::masterdata::knjige
