// The bills-of-materials screens by name.
#include "core/modMetod.h"
#include "production/sastavnice/F_Sastavnica_Det.h"
#include "production/sastavnice/F_Sastavnica_Lista.h"

namespace zorel::production::sastavnice {

namespace {
template <class F>
void forma(const char* ime) {
    modMetod::registruj(QLatin1String(ime), {[] { return new F; }, {QStringLiteral("Show")}});
}
}  // namespace

void registrujForme() {
    forma<F_Sastavnica_Lista>("F_Sastavnica_Lista");
    forma<F_Sastavnica_Det>("F_Sastavnica_Det");
}

}  // namespace zorel::production::sastavnice
