// The booking values of a transfer note and of a summary transfer (their descriptors' slot).
#pragma once
#include "stock/dokumenti/OpisDokumenta.h"

namespace zorel::stock::prenosnice {

dokumenti::VrednostiDokumenta vrednostiPrenosnice(const QSqlDatabase& db, int id);
dokumenti::VrednostiDokumenta vrednostiZbirnePrenosnice(const QSqlDatabase& db, int id);

}  // namespace zorel::stock::prenosnice
