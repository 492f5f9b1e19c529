// The parameter entries the classes of this topic pass.
#pragma once
#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "data/RecordSet.h"

#include <QDateTime>

namespace zorel::valute {

using parametri::broj;
using parametri::ceo;
using parametri::datum;
using parametri::tekst;

}  // namespace zorel::valute
