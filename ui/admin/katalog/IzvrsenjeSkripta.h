// Typed SQL run as it stands on the main connection (the SQL console's job), inside the
// transaction guard of cnBaza. Failures raise Greska with the database's text.
#pragma once
#include "core/RecordSet.h"

#include <QString>

namespace zorel::IzvrsenjeSkripta {

// Runs the text; the rows it returns when `saRezultatom`. A text that returns no rows is still
// carried out (and committed) before Greska says that there is nothing to show.
RecordSet Izvrsi(const QString& tekst, bool saRezultatom);

}  // namespace zorel::IzvrsenjeSkripta
