// The entry, selection and chooser dialogs of outgoing invoices, by name for the dispatcher.
#include "core/modMetod.h"
#include "sales/izlazne/F_IR_Sel.h"
#include "sales/izlazne/F_IR_Stavka_Det.h"
#include "sales/izlazne/F_Ir_Det.h"
#include "sales/izlazne/F_Ir_Izbor_Statusa.h"
#include "sales/izlazne/F_Nalozi_Po_IR_Izbor.h"
#include "sales/izlazne/F_Tipovi_Izlaznih_Racuna_Izbor.h"

namespace zorel::sales::izlazne {

namespace {
// Registers a dialog under a name, with a maker that creates a new F on each call and with Show as
// its listed method. The name is not derived from F, so both must be changed together.
template <class F>
void forma(const char* ime) {
    modMetod::registruj(QLatin1String(ime), {[] { return new F; }, {QStringLiteral("Show")}});
}
}  // namespace

void registrujDijaloge() {
    forma<F_Ir_Det>("F_Ir_Det");
    forma<F_IR_Stavka_Det>("F_IR_Stavka_Det");
    forma<F_Nalozi_Po_IR_Izbor>("F_Nalozi_Po_IR_Izbor");
    forma<F_IR_Sel>("F_IR_Sel");
    // These two go to IzborOkvir without a separate name or maker, so forma does not fit them.
    IzborOkvir::registruj(F_Ir_Izbor_Statusa, {QStringLiteral("Show")});
    IzborOkvir::registruj(F_Tipovi_Izlaznih_Racuna_Izbor, {QStringLiteral("Show")});
}

}  // namespace zorel::sales::izlazne
