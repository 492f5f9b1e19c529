// The booking values of requisitions, handovers, internal requisitions and loans.
#pragma once
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/trebovanja/Trebovanja.h"

namespace zorel::stock::trebovanja {

dokumenti::VrednostiDokumenta vrednostiTrebovanja(KodTrebovanja k, const QSqlDatabase& db, int id);

}  // namespace zorel::stock::trebovanja
