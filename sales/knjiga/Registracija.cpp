// The outgoing invoice book: the revenue lines of the invoices and the invoice chooser.
#include "data/Shema.h"
#include "sales/knjiga/F_IR_Izbor.h"
#include "ui/IzborOkvir.h"

namespace zorel::sales::knjiga {

void registrujProcedure();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("sales.knjiga"), 61, QStringLiteral(":/sales/knjiga/schema.sql"), {}});
    registrujProcedure();
    IzborOkvir::registruj(F_IR_Izbor, {QStringLiteral("Show")});
}

}  // namespace zorel::sales::knjiga
