// The booking values of an incoming advance under "AUR": "UKUPNO" its value on the supplier;
// "OSNOVICA" per cost row (the amount less its VAT, with its cost or goods type and rate), or
// for an advance without cost rows its header's base with its cost type and rate; "PDV" per
// rate. Each row in cents; what the rounding leaves between UKUPNO and the rows goes to the
// largest base, so the voucher balances.
#pragma once
#include "stock/dokumenti/OpisDokumenta.h"

#include <QSqlDatabase>

namespace zorel::knjigaUlaznihAvansa {

dokumenti::VrednostiDokumenta KnjizneVrednostiAvansa(const QSqlDatabase& db, int zuaId);

}  // namespace zorel::knjigaUlaznihAvansa
