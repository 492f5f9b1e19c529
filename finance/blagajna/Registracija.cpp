// The cash desk: movement kinds with their forms and the look-up the posting-scheme copy
// calls, documents and lines.
#include "data/Shema.h"
#include "finance/blagajna/VrsteBlagajnickihPromena.h"
#include "finance/blagajna/clsBlagajnaVP.h"
#include "ledger/sheme/UslugeSheme.h"

namespace zorel::finance::blagajna {

void registrujProcedure();
void registrujProcedureBlagajne();

void Registruj() {
    Shema::registruj({QStringLiteral("finance.blagajna"),
                      75,
                      QStringLiteral(":/finance/blagajna/schema.sql"),
                      {}});
    registrujProcedure();
    registrujProcedureBlagajne();
    // The register, dialog and chooser of the movement kinds.
    sifarnici::registruj(VrsteBlagajnickihPromena());
    UslugeSheme::postavi({.nadjiVrstuBlagajne = [](const QString& naziv, const QString& oznaka) {
        clsBlagajnaVP vp;
        return vp.NadjiUAgenciji(naziv, oznaka);
    }});
}

}  // namespace zorel::finance::blagajna
