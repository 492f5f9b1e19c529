// The retail invoice choosers, the register's selection and the header dialog, opened by name.
#include "core/modMetod.h"
#include "data/Tekst.h"
#include "retail/racuni/F_MLP_IR_Izbor.h"
#include "retail/racuni/F_MLP_Ir_Det.h"
#include "retail/racuni/F_MLP_Sel.h"
#include "retail/racuni/F_Status_MLP_Racuna_Izbor.h"
#include "retail/racuni/Racuni.h"

namespace zorel::retail::racuni {

void registrujIzbore() {
    modMetod::registruj(s("F_MLP_IR_Izbor"), {[]() -> QObject* { return new F_MLP_IR_Izbor; }, {}});
    IzborOkvir::registruj(F_Status_MLP_Racuna_Izbor);
    modMetod::registruj(s("F_MLP_Sel"), {[]() -> QObject* { return new F_MLP_Sel; }, {}});
    modMetod::registruj(s("F_MLP_Ir_Det"), {[]() -> QObject* { return new F_MLP_Ir_Det; }, {}});
}

}  // namespace zorel::retail::racuni
