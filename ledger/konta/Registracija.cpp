// The chart of accounts, linked accounts, AOP numbers and position corrections.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "ledger/konta/F_Konta_Det.h"
#include "ledger/konta/F_Konta_Ispravke_Pozicija.h"
#include "ledger/konta/F_Konta_Izbor.h"
#include "ledger/konta/F_Konta_List.h"

namespace zorel::ledger::konta {

// Declared outside the unnamed namespace, since inside it the name would be local to this file and
// could not be linked to a definition elsewhere.
void registrujProcedure();

namespace {
// F needs a constructor that can be called without arguments. Each call of the creator makes a new
// window without a parent.
template <class F>
void formaKontaRegistracija(const char* ime) {
    modMetod::registruj(QLatin1String(ime), {[] { return new F; }, {QStringLiteral("Show")}});
}
}  // namespace

void Registruj() {
    Shema::registruj(
        {QStringLiteral("ledger.konta"), 50, QStringLiteral(":/ledger/konta/schema.sql"), {}});
    registrujProcedure();
    formaKontaRegistracija<F_Konta_List>("F_Konta_List");
    formaKontaRegistracija<F_Konta_Det>("F_Konta_Det");
    // The chooser is a function that returns a description and not a class, so the template above
    // cannot create it.
    IzborOkvir::registruj(F_Konta_Izbor, {QStringLiteral("Show")});
    formaKontaRegistracija<F_Konta_Ispravke_Pozicija>("F_Konta_Ispravke_Pozicija");
}

}  // namespace zorel::ledger::konta
