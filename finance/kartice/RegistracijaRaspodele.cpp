// The allocation of payments, the advance and unlinked payments and the due dates: their
// procedures and forms, opened by name.
#include "core/modMetod.h"
#include "finance/kartice/F_IOS_Izbor.h"
#include "finance/kartice/F_PL_Dospeca.h"
#include "finance/kartice/F_PL_Dospeca_Sel.h"
#include "finance/kartice/F_Pl_Avansne_Uplate.h"

namespace zorel::finance::kartice {

void registrujProcedureIzbora();

void registrujRaspodelu() {
    const auto s = [](const char* t) { return QString::fromLatin1(t); };
    registrujProcedureIzbora();
    modMetod::registruj(s("F_IOS_Izbor"), {[] { return new F_IOS_Izbor; }, {}});
    modMetod::registruj(s("F_Pl_Avansne_Uplate"),
                        {[] { return new F_Pl_Avansne_Uplate; }, {s("Show")}});
    modMetod::registruj(s("F_PL_Dospeca"), {[] { return new F_PL_Dospeca; }, {s("Show")}});
    modMetod::registruj(s("F_PL_Dospeca_Sel"), {[] { return new F_PL_Dospeca_Sel; }, {}});
}

}  // namespace zorel::finance::kartice
