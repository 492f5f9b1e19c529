// The goods-advance register and its dialogs, the advance book, its dialog, the linking dialog and
// the advance chooser, by name for the dispatcher.
#include "core/modMetod.h"
#include "sales/avansi/F_IR_Avans_Stavka_Det.h"
#include "sales/avansi/F_IR_Avansi_Izbor.h"
#include "sales/avansi/F_Ir_Avansi.h"
#include "sales/avansi/F_Ir_Avansi_Det.h"
#include "sales/avansi/F_Ir_Avansi_Lista.h"
#include "sales/avansi/F_Ir_Avansni_Rob_Det.h"
#include "sales/avansi/Izb_IR_Avansi.h"

namespace zorel::sales::avansi {

// Ties each name to a function that builds the dialog and to the one method, "Show", listed for
// it. Nothing is built here: a dialog is created when its name is asked for, and the plain pointer
// passes to the caller, as RegistarAvansa shows by holding what NapraviFormu gives it in a
// unique_ptr. Registruj has to have called this before a name is looked up.
void registrujDijaloge() {
    modMetod::registruj(QStringLiteral("Izb_IR_Avansi"),
                        {[] { return new Izb_IR_Avansi; }, {QStringLiteral("Show")}});
    // RegistarAvansa does not open this chooser: its own, for closing invoices, goes by the names
    // in izborRacuna.
    modMetod::registruj(QStringLiteral("F_IR_Avansi_Izbor"),
                        {[] { return new F_IR_Avansi_Izbor; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Ir_Avansi"),
                        {[] { return new F_Ir_Avansi; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Ir_Avansi_Det"),
                        {[] { return new F_Ir_Avansi_Det; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Ir_Avansi_Lista"),
                        {[] { return new F_Ir_Avansi_Lista; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Ir_Avansni_Rob_Det"),
                        {[] { return new F_Ir_Avansni_Rob_Det; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_IR_Avans_Stavka_Det"),
                        {[] { return new F_IR_Avans_Stavka_Det; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::sales::avansi
