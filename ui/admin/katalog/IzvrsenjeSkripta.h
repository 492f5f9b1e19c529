// Typed SQL run on the main connection (the SQL console's job): the script is split into its
// statements, which run one by one inside one transaction guard of cnBaza, so a failing
// statement leaves nothing of the script behind. Failures raise Greska with the statement's
// number and text and the database's message.
#pragma once
#include <QString>

namespace zorel {
class RecordSet;
}

namespace zorel::IzvrsenjeSkripta {

// Runs the script; with `saRezultatom` the rows of its last statement that returns rows. A
// script that returns no rows is still carried out (and committed) before Greska says that
// there is nothing to show.
RecordSet Izvrsi(const QString& tekst, bool saRezultatom);

}  // namespace zorel::IzvrsenjeSkripta
