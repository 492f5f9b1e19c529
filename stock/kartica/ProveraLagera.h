// The stock positions that disagree with their card (the rows of Q_Testiranje_Kartica), kept in
// Stv_Lag_Neslaganje so that the firm-wide check reads a small table. A trigger on Stv_Lag lists
// every position written, by the program or not, in Stv_Lag_Dodir; the count first compares
// those positions with their card again. The list is read whole from the view when the card's
// sources differ from those it was read with (a new database, another build), and a location's
// positions all again when its latest card year moves.
#pragma once
#include <QSqlDatabase>

namespace zorel::ProveraLagera {

// The trigger of this connection's database, made where missing (a connection step); its name
// begins with "opr_" as the program's own triggers' do.
void napraviOkidace(const QSqlDatabase& db);

// The firm's positions that disagree with their card; runs in the caller's transaction.
int brojNeslaganja(const QSqlDatabase& db, int komId);

}  // namespace zorel::ProveraLagera
