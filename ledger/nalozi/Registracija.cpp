// Journal vouchers, their lines, link records and voucher types; the voucher screen with its
// dialogs and the voucher-type chooser.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "ledger/nalozi/F_Tipovi_Knjiznih_Naloga_Izbor.h"
#include "ledger/nalozi/F_ZKN_Det.h"
#include "ledger/nalozi/F_ZKN_Lista.h"
#include "ledger/nalozi/F_ZKN_Sel.h"

namespace zorel::ledger::nalozi {

void registrujProcedure();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("ledger.nalozi"), 51, QStringLiteral(":/ledger/nalozi/schema.sql"), {}});
    registrujProcedure();
    modMetod::registruj(QStringLiteral("F_ZKN_Lista"),
                        {[]() -> QObject* { return new F_ZKN_Lista; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_ZKN_Det"),
                        {[]() -> QObject* { return new F_ZKN_Det; }, {}});
    modMetod::registruj(QStringLiteral("F_ZKN_Sel"),
                        {[]() -> QObject* { return new F_ZKN_Sel; }, {}});
    IzborOkvir::registruj(F_Tipovi_Knjiznih_Naloga_Izbor, {QStringLiteral("Show")});
}

}  // namespace zorel::ledger::nalozi
