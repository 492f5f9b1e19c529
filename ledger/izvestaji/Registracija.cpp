// The ledger reports: their procedures, the trial balance's class and the card and balance
// screens for the dispatcher.
#include "core/modMetod.h"
#include "ledger/izvestaji/Pre_Fin_Partneri.h"
#include "ledger/izvestaji/Pre_Glavna_Knjiga.h"
#include "ledger/izvestaji/Pre_Kartica_Konta.h"
#include "ledger/izvestaji/Pre_Kartica_Partnera.h"
#include "ledger/nalozi/clsFin.h"

namespace zorel::ledger::izvestaji {

// Declared here by hand, so it has to stay in this named namespace, outside the unnamed one, to
// link with the definition in procedures.cpp.
void registrujProcedure();

namespace {
// T must derive from QObject and be constructible without arguments, since the factory makes a
// new, parentless screen on each call.
template <class T>
void forma(const char* ime) {
    modMetod::registruj(QLatin1String(ime),
                        {[]() -> QObject* { return new T; }, {QStringLiteral("Show")}});
}
}  // namespace

void Registruj() {
    registrujProcedure();
    // Registered directly because forma offers only Show, while this class is called through
    // BrutoBilans.
    modMetod::registruj(QStringLiteral("clsFin"),
                        {[]() -> QObject* { return new clsFin; }, {QStringLiteral("BrutoBilans")}});
    // The text is the lookup name and is not checked against the template argument.
    forma<Pre_Kartica_Konta>("Pre_Kartica_Konta");
    forma<Pre_Kartica_Partnera>("Pre_Kartica_Partnera");
    forma<Pre_Kartica_FL>("Pre_Kartica_FL");
    forma<Pre_Fin_Partneri>("Pre_Fin_Partneri");
    forma<Pre_Fin_FL>("Pre_Fin_FL");
    forma<Pre_Fin_Partneri_Kratki>("Pre_Fin_Partneri_Kratki");
    forma<Pre_Glavna_Knjiga>("Pre_Glavna_Knjiga");
}

}  // namespace zorel::ledger::izvestaji
