// The payment links of a whole partner card, read for the card's payment rows: each link with
// only its ids and amounts, and in full (with the numbers and dates of the lines it joins) for
// those whose other line the card does not hold.
#pragma once
#include "data/RecordSet.h"
#include "finance/kartice/IzvoriPlKartice.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>

namespace zorel::VezeKartice {

// The links of the partner's card lines (legal person when plId is above 0) of the kinds with
// these columns in Uplate, found as s_Uplate_Lista_Po_Kartici finds them (all of them when it
// cannot find them by those kinds alone), each with Upl_Id, Upl_Duguje, Upl_Potrazuje, Siz_Id,
// Sblg_Id and the column of every document kind this database has (Null for none).
RecordSet kratke(const QSqlDatabase& db, int plId, int flId, const QStringList& vrste);
// The links of these ids with the columns of s_Uplate_Lista_Po_Kartici.
RecordSet cele(const QSqlDatabase& db, const QList<int>& uplIds);
// Whether the card lines of a document kind are its link target's own rows, read by the
// columns whose ordinal, date and number the notes of its links show: the ordinal, date and
// number a card line of it shows are then those of the document.
bool izCilja(const QSqlDatabase& db, const IzvoriPlKartice::VrstaVeze& v);

}  // namespace zorel::VezeKartice
