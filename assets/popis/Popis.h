#pragma once

namespace zorel::assets {
// The asset stocktaking: its tables and reading procedures, its descriptor ("POP_OS"), the
// register, header dialog and lines screen, and the two printed lists.
void registrujPopis();
void registrujProcedurePopisa();
}  // namespace zorel::assets
