// What the incoming invoice register's list print shows above the list: the series, the
// supplier and the posting period.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel::stampaUR {

// "Tip:" with the series; "Dobavlja~:" with the supplier when one is selected; "Za razdoblje:"
// with " Od: " and "  Do: " (each end when set, blanks trimmed) when either end is set.
RecordSet LabeleListe(bool inostrani, int plId, const QString& plNaziv, const QDateTime& knjOd,
                      const QDateTime& knjDo);

}  // namespace zorel::stampaUR
