// Schema and procedures of the book catalogue.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "masterdata/knjige/F_Knjige_Det.h"

namespace zorel::masterdata::knjige {

// Defined in procedures.cpp and declared here by hand, so a change of its signature has to be made
// in both places.
void registrujProcedure();

void Registruj() {
    Shema::registruj({QStringLiteral("masterdata.knjige"),
                      39,
                      QStringLiteral(":/masterdata/knjige/schema.sql"),
                      {}});
    registrujProcedure();
    // The factory makes a new form each time it is called.
    modMetod::registruj(QStringLiteral("F_Knjige_Det"),
                        {[] { return new F_Knjige_Det; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::masterdata::knjige
