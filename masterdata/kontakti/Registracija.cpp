// Bank accounts, phones and e-mail addresses: schema, procedures and choosers.
#include "core/Shema.h"

namespace zorel::masterdata::kontakti {

void Registruj() {
    Shema::registruj({QStringLiteral("masterdata.kontakti"), 32, QStringLiteral(":/masterdata/kontakti/schema.sql"), {}});
}

}  // namespace zorel::masterdata::kontakti
