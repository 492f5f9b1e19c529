// The bills-of-materials screens by name.
#include "core/modMetod.h"
#include "production/sastavnice/F_Sastavnica_Det.h"
#include "production/sastavnice/F_Sastavnica_Lista.h"

namespace zorel::production::sastavnice {

namespace {
template <class F>
void formaSastavniceRegistracija(const char* ime) {
    modMetod::registruj(QLatin1String(ime), {[] { return new F; }, {QStringLiteral("Show")}});
}
}  // namespace

void registrujForme() {
    formaSastavniceRegistracija<F_Sastavnica_Lista>("F_Sastavnica_Lista");
    formaSastavniceRegistracija<F_Sastavnica_Det>("F_Sastavnica_Det");
}

}  // namespace zorel::production::sastavnice
