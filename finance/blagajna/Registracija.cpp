// Cash-desk movement kinds: schema, procedures and the look-up the posting-scheme copy calls.
#include "data/Shema.h"
#include "finance/blagajna/clsBlagajnaVP.h"
#include "ledger/sheme/UslugeSheme.h"

namespace zorel::finance::blagajna {

void registrujProcedure();

void Registruj() {
    Shema::registruj({QStringLiteral("finance.blagajna"),
                      75,
                      QStringLiteral(":/finance/blagajna/schema.sql"),
                      {}});
    registrujProcedure();
    UslugeSheme::postavi({.nadjiVrstuBlagajne = [](const QString& naziv, const QString& oznaka) {
        clsBlagajnaVP vp;
        return vp.NadjiUAgenciji(naziv, oznaka);
    }});
}

}  // namespace zorel::finance::blagajna
