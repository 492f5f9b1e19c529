// The loan dialog's save: the checks in their order, each giving its message (title
// "Krediti"), and the values as saved: a dinar loan (currency name "DINAR", any case) keeps both
// values as typed; another derives a value typed as 0 from the other through the rate.
#pragma once
#include "payroll/kreditiplan/Kredit.h"

#include <QString>

namespace zorel::kreditiplan {

// The boxes as typed and the chosen ids (0: none).
struct UnosKredita {
    QString redBr, vrednost, vrednostUDevizi, kurs;
    int vkrId = 0, kreditorId = 0, plKorisnikId = 0, flKorisnikId = 0, valId = 0;
};

bool JeDinar(const QString& nazivValute);
// Empty when the input saves; else the first failed check's message.
QString ProveriUnos(const UnosKredita& u);
// The value in dinars or in the currency typed as 0 derived from the other for a foreign loan.
void IzvediVrednosti(Kredit& k, bool dinarski);

}  // namespace zorel::kreditiplan
