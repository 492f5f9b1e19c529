// The group loans and a salary's loan instalments in the assembled program: their procedures,
// the register and the chooser of the group loans and the instalment dialog, by name.
#include "core/modMetod.h"
#include "data/Tekst.h"
#include "payroll/Registracija.h"
#include "payroll/krediti/F_Krediti_Grupni_Izbor.h"
#include "payroll/krediti/F_Krediti_Grupni_List.h"
#include "payroll/krediti/F_Krediti_Rate_Izbor.h"
#include "payroll/krediti/RegistracijaKredita.h"
#include "ui/IzborOkvir.h"

namespace zorel::payroll {

void registrujGrupneKredite() {
    registrujProcedureGrupnihKredita();
    registrujProcedureRataKredita();
    modMetod::registruj(s("F_Krediti_Grupni_List"),
                        {[] { return new F_Krediti_Grupni_List; }, {s("Show")}});
    IzborOkvir::registruj(&F_Krediti_Grupni_Izbor::opis, {s("Show")});
    modMetod::registruj(s("F_Krediti_Rate_Izbor"),
                        {[] { return new F_Krediti_Rate_Izbor; }, {s("Show")}});
}

}  // namespace zorel::payroll
