// The outgoing invoices that may earn a cash discount (the procedure
// s_Pisma_Lista_Racuna_Za_Obracun_Kasse): one row per revenue line of each invoice of the firm
// posted to stock or to the ledger, of a legal person (one, or all for 0), paid through links of
// bank statements or cash documents, and named by no line of a "KSK" letter yet (a second run
// grants nothing twice). A link is dated by its statement or cash document: Datum_Zadnje_Uplate
// the latest date, Ukupno_Placeno the sum, Placeno_U_Valuti the sum of the links dated by the
// due date; Iznos_Kasse the largest amount of the invoice's pharmacy periods; Prihodi_Racuna and
// Prihodi_Stope the revenue lines' amounts of the invoice and of the line's rate. A buyer's rows
// follow one another, by buyer and invoice.
#pragma once
#include "data/Sql.h"

#include <QString>

namespace zorel::sales::pisma {

QString UpitKandidataKasse();
Sql::Vezivanja VezivanjaKandidataKasse(int komId, int plId);

}  // namespace zorel::sales::pisma
