// The screens of the books by name.
#include "core/modMetod.h"
#include "ledger/knjige/Pre_PK.h"
#include "ledger/knjige/Pre_PK_Det.h"
#include "ledger/knjige/Pre_TK.h"
#include "ledger/knjige/Pre_TK_Det.h"

namespace zorel::ledger::knjige {
namespace {
// Registers F under ime with a factory that makes a new object on every call and returns it as a
// raw pointer, and with "Show" as the one method name listed.
template <class F>
void formaForme(const char* ime) {
    modMetod::registruj(QLatin1String(ime), {[] { return new F; }, {QStringLiteral("Show")}});
}
}  // namespace

void registrujForme() {
    formaForme<Pre_TK>("Pre_TK");
    formaForme<Pre_TK_Det>("Pre_TK_Det");
    formaForme<Pre_PK>("Pre_PK");
    formaForme<Pre_PK_Det>("Pre_PK_Det");
}

}  // namespace zorel::ledger::knjige
