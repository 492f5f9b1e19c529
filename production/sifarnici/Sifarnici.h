// The declared code lists of production: machines of the active firm and phases shared by all
// firms, each with its procedures, register and dialog.
#pragma once
#include "masterdata/sifarnici/Sifarnik.h"

namespace zorel::production::sifarnici {

const zorel::sifarnici::Sifarnik& Masine();
const zorel::sifarnici::Sifarnik& Faze();

// The next code of a table whose codes are `duzina` digits wide; past the widest one the user
// is told so and the proposal is empty (the save then asks for a code).
QString sledecaSifra(const QString& tabela, const QString& kolona, int duzina,
                     const QString& naslov);

void Registruj();

}  // namespace zorel::production::sifarnici
