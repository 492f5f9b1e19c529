// The booking values of shortages, surpluses and write-offs.
#pragma once
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/korekcije/Korekcije.h"

namespace zorel::stock::korekcije {

dokumenti::VrednostiDokumenta vrednostiKorekcije(KodKorekcije k, const QSqlDatabase& db, int id);

}  // namespace zorel::stock::korekcije
