// The add and the change of one header row of the purchasing books (pre-invoices, advances):
// an updatable set on the main connection in a transaction, the columns written by the caller,
// the user's activity logged on the table.
#pragma once
#include "data/RecordSet.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace zorel::purchasing {

// A new row of the active firm (Kom_Id) with what `upisi` writes, logged (kind 1): its id. In
// the caller's transaction (joined, or one of its own); a failure is raised, a unique index's
// refusal among them.
int UpisiNoviRed(const QString& tabela, const QString& kljuc,
                 const std::function<void(RecordSet&)>& upisi);
// The row `id` rewritten by `upisi`, logged (kind 2): the id; -1 for a missing row. A failure
// is raised as above.
int UpisiIzmenjenRed(const QString& tabela, const QString& kljuc, int id,
                     const std::function<void(RecordSet&)>& upisi);
// In one transaction: refused (false, nothing removed) while rows of the tables `odbijaju`
// name the row in its key column; else the rows of `saRedom` naming it, then the row itself,
// logged (kind 3). False on an error.
bool BrisiRed(const QString& tabela, const QString& kljuc, int id, const QStringList& odbijaju,
              const QStringList& saRedom = {});
// The user's activity of that kind on the row (nothing for an id of 0 or less).
void AktivnostReda(const QString& tabela, int vrsta, int id);

}  // namespace zorel::purchasing
