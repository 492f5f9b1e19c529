#include "core/prava/Registracija.h"

namespace zorel::core::prava {

void registrujProcedure();

// The rights live in the tables of the processes (Prava_Pristupa) and of the firms
// (Komitenti_Korisnici); this folder brings only their procedures.
void Registruj() { registrujProcedure(); }

}  // namespace zorel::core::prava
