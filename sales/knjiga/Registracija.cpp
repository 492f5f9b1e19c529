// The outgoing invoice book: the revenue lines of the invoices, the invoice chooser and the book
// layout.
#include "data/Shema.h"
#include "sales/knjiga/F_IR_Izbor.h"
#include "sales/knjiga/rptKnjigaIR.h"
#include "ui/IzborOkvir.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::sales::knjiga {

void registrujProcedure();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("sales.knjiga"), 61, QStringLiteral(":/sales/knjiga/schema.sql"), {}});
    registrujProcedure();
    IzborOkvir::registruj(F_IR_Izbor, {QStringLiteral("Show")});
    report::registrujIzvestaj(
        {QStringLiteral("rptKnjigaIR"), &rptKnjigaIR::napravi, &rptKnjigaIR::Primer});
}

}  // namespace zorel::sales::knjiga
