// The employee loans: their procedures, register, dialog and the choosers of their code lists.
#include "core/modMetod.h"
#include "payroll/krediti/F_Krediti_Radnika_Det.h"
#include "payroll/krediti/F_Krediti_Radnika_List.h"
#include "payroll/krediti/Izbori.h"

namespace zorel::payroll {

void registrujProcedureKredita();

void registrujKredite() {
    registrujProcedureKredita();
    const QStringList show{QStringLiteral("Show")};
    modMetod::registruj(QStringLiteral("F_Krediti_Radnika_List"),
                        {[]() -> QObject* { return new F_Krediti_Radnika_List; }, show});
    modMetod::registruj(QStringLiteral("F_Krediti_Radnika_Det"),
                        {[]() -> QObject* { return new F_Krediti_Radnika_Det; }, show});
    IzborOkvir::registruj(F_Krediti_Vrste_Izbor, show);
    IzborOkvir::registruj(F_Krediti_Vrste_Isplata_Izbor, show);
}

}  // namespace zorel::payroll
