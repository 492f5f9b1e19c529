// VAT calculations: schema, procedures, the booking values of "PDV", the screens by name and
// the repeated numbers an upgrade kept.
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "ledger/pdv/F_Obracun_PDV_Det.h"
#include "ledger/pdv/F_Obracun_PDV_Lista.h"
#include "ledger/pdv/procedures.h"

namespace zorel::ledger::pdv {

void Registruj() {
    Shema::registruj(
        {QStringLiteral("ledger.pdv"), 53, QStringLiteral(":/ledger/pdv/schema.sql"), {}});
    PonovljeniBrojevi::registruj(QStringLiteral("PDV"), QStringLiteral("Zag_Obr_PDV"),
                                 QStringLiteral("Zop_Br_Dok"),
                                 QStringLiteral("Zop_Br_Dok_Ponovljen"));
    registrujProcedure();
    modMetod::registruj(QStringLiteral("F_Obracun_PDV_Lista"),
                        {[] { return new F_Obracun_PDV_Lista; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Obracun_PDV_Det"),
                        {[] { return new F_Obracun_PDV_Det; }, {}});
}

}  // namespace zorel::ledger::pdv
