// Opening the account card and the partner card of the ledger on one account or partner from
// another screen: the card's label preset (tag the id, caption the text shown), refreshed and
// shown beside the caller. "Meni nije definisan" when the card is not there.
#pragma once
#include <QString>

namespace zorel::OtvaranjeKartica {

// Pre_Kartica_Konta with "code:name", asking before it shows an amount brought forward.
void KarticaKonta(int konId, const QString& konto, const QString& naziv);
// Pre_Kartica_Partnera on a legal person.
void KarticaPartnera(int plId, const QString& naziv);

}  // namespace zorel::OtvaranjeKartica
