// The production registers' local lists: the class's rows copied field by field into a set of
// the register's own fields (a field the source lacks stays Null).
#pragma once
#include "data/RecordSet.h"

#include <functional>

namespace zorel::production {

// Every row of `izvor` (that `uzmi` takes, where given), in its order; the copy stands on its
// first row.
RecordSet prepisi(const QVector<PoljeDefinicija>& polja, const RecordSet& izvor,
                  const std::function<bool(const RecordSet&)>& uzmi = {});
// The current row of `izvor` alone; a closed set when it stands on none.
RecordSet prepisiRed(const QVector<PoljeDefinicija>& polja, const RecordSet& izvor);

}  // namespace zorel::production
