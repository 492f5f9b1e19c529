// The invoice prints' layouts in the registry of layouts.
#include "sales/stampa/rptIR_Dorazo.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::sales::stampa {

void Registruj() {
    report::registrujIzvestaj({QStringLiteral("rptIR_Dorazo"),
                               [] { return rptIR_Dorazo::napravi(); }, &rptIR_Dorazo::Primer});
}

}  // namespace zorel::sales::stampa
