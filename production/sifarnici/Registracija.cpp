// Operations, machines and phases: procedures, the declared code lists and the forms by name.
#include "core/modMetod.h"
#include "production/sifarnici/F_Operacije_Det.h"
#include "production/sifarnici/F_Operacije_Izbor.h"
#include "production/sifarnici/F_Operacije_List.h"
#include "production/sifarnici/Sifarnici.h"

namespace zorel::production::sifarnici {

void registrujProcedure();

namespace {
// F needs a constructor callable without arguments. Each call of the lambda creates a new form
// without a parent, so whoever asks for it has to take ownership.
template <class F>
void formaSifarniciRegistracija(const char* ime) {
    modMetod::registruj(QLatin1String(ime), {[] { return new F; }, {QStringLiteral("Show")}});
}
}  // namespace

void Registruj() {
    registrujProcedure();
    zorel::sifarnici::registruj(Masine());
    // This declaration brings F_Faze_Izbor, which the operation dialog requests by name when a
    // phase is added.
    zorel::sifarnici::registruj(Faze());
    formaSifarniciRegistracija<F_Operacije_List>("F_Operacije_List");
    formaSifarniciRegistracija<F_Operacije_Det>("F_Operacije_Det");
    // The chooser is registered by the function that describes it, not by a class.
    IzborOkvir::registruj(F_Operacije_Izbor, {QStringLiteral("Show")});
}

}  // namespace zorel::production::sifarnici
