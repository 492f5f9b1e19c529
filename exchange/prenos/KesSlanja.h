// What one send looks up once on the transfer database: document types by code, partners and
// stock locations and cost types by their local id, posting elements by code and name. Only ids
// found are kept, so that a failed look-up is tried again for the next document.
#pragma once
#include "exchange/prenos/clsPrenos.h"

#include <QHash>
#include <QString>

namespace zorel {

struct clsPrenos::Kes {
    QHash<QString, int> dokumenti;
    QHash<int, int> partneri;
    QHash<int, int> lageri;
    QHash<QString, int> elementi;
    QHash<int, int> tipovi;
};

}  // namespace zorel
