// The invoice prints' layouts in the registry of layouts, their routines in theirs.
#include "sales/stampa/RegistracijaIzgleda.h"
#include "sales/stampa/RutineIR.h"
#include "sales/stampa/RutineKlijenata.h"
#include "sales/stampa/StampaIR_Ino.h"
#include "sales/stampa/StampaUsluga.h"
#include "sales/stampa/rptIR_Dorazo.h"
#include "sales/stampa/rptIR_PDV_Marvok.h"
#include "sales/stampa/rptIzlaznaVLPKalkulacija.h"
#include "sales/stampa/rpt_IR_Fidra.h"
#include "sales/stampa/rpt_IR_Norvo.h"
#include "sales/stampa/rpt_TIP_4_IR.h"
#include "sales/stampa/rpt_TIP_Farm_IR.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::sales::stampa {

// Fills both registries in one call: the seven layouts registered here by name, then the print
// routines, then the layouts that RegistrujIzglede takes from its tables. No layout is built at
// this point.
void Registruj() {
    // Each entry holds the layout's name, a function that makes it and its Primer function.
    // napravi sits inside a lambda, so it runs when the registry's entry is called and not during
    // registration.
    report::registrujIzvestaj({QStringLiteral("rptIR_Dorazo"),
                               [] { return rptIR_Dorazo::napravi(); }, &rptIR_Dorazo::Primer});
    report::registrujIzvestaj({QStringLiteral("rpt_IR_Fidra"),
                               [] { return rpt_IR_Fidra::napravi(); }, &rpt_IR_Fidra::Primer});
    report::registrujIzvestaj({QStringLiteral("rpt_IR_Norvo"),
                               [] { return rpt_IR_Norvo::napravi(); }, &rpt_IR_Norvo::Primer});
    report::registrujIzvestaj({QStringLiteral("rpt_TIP_4_IR"),
                               [] { return rpt_TIP_4_IR::napravi(); }, &rpt_TIP_4_IR::Primer});
    report::registrujIzvestaj({QStringLiteral("rptIR_PDV_Marvok"),
                               [] { return rptIR_PDV_Marvok::napravi(); },
                               &rptIR_PDV_Marvok::Primer});
    report::registrujIzvestaj({QStringLiteral("rpt_TIP_Farm_IR"),
                               [] { return rpt_TIP_Farm_IR::napravi(); },
                               &rpt_TIP_Farm_IR::Primer});
    report::registrujIzvestaj({QStringLiteral("rptIzlaznaVLPKalkulacija"),
                               [] { return rptIzlaznaVLPKalkulacija::napravi(); },
                               &rptIzlaznaVLPKalkulacija::Primer});
    // These four belong to the stampaIR namespace and need the qualifier, unlike RegistrujIzglede
    // after them. A new group of routines with its own registering function needs a call here as
    // well.
    stampaIR::RegistrujRutine();
    stampaIR::RegistrujRutineKlijenata();
    stampaIR::RegistrujRutineIno();
    stampaIR::RegistrujRutineUsluga();
    RegistrujIzglede();
}

}  // namespace zorel::sales::stampa
