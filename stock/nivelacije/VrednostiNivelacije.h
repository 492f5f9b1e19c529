// The booking values of a price levelling ("NIV").
#pragma once
#include "stock/dokumenti/OpisDokumenta.h"

namespace zorel::stock::nivelacije {

dokumenti::VrednostiDokumenta vrednostiNivelacije(const QSqlDatabase& db, int id);

}  // namespace zorel::stock::nivelacije
