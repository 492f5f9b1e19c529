// The stock choosers of the documents, by name for the dispatcher.
#include "core/modMetod.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP_Po_Robi.h"

namespace zorel::stock::izbor {

namespace {
template <class F>
void forma(const char* ime) {
    modMetod::registruj(QLatin1String(ime), {[] { return new F; }, {QStringLiteral("Show")}});
}
}  // namespace

void Registruj() {
    forma<F_Slg_Izbor>("F_Slg_Izbor");
    forma<F_Slg_Izbor_Za_MLP>("F_Slg_Izbor_Za_MLP");
    forma<F_Slg_Izbor_Za_MLP_Po_Robi>("F_Slg_Izbor_Za_MLP_Po_Robi");
}

}  // namespace zorel::stock::izbor
