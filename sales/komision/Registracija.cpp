// The consignment book KR1: its tables and procedures, the business class (opened by name for
// the year-end closing), the register and dialog, the document's layout, and the repeated
// numbers an upgrade kept.
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Tekst.h"
#include "sales/komision/F_KR1_Det.h"
#include "sales/komision/F_KR1_Lista.h"
#include "sales/komision/clsKomision.h"
#include "sales/komision/rptKomision.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::sales::komision {

void registrujProcedure();
void registrujProcedureListi();

void Registruj() {
    Shema::registruj({s("sales.komision"), 71, s(":/sales/komision/schema.sql"), {}});
    PonovljeniBrojevi::registruj(s("KR1"), s("Zag_Kr1"), s("Zkr_Br_Dok"),
                                 s("Zkr_Br_Dok_Ponovljen"));
    registrujProcedure();
    registrujProcedureListi();
    modMetod::registruj(s("clsKomision"),
                        {[]() -> QObject* { return new clsKomision; }, {s("ZatvaranjeKomisiona")}});
    modMetod::registruj(s("F_KR1_Lista"), {[] { return new F_KR1_Lista; }, {s("Show")}});
    modMetod::registruj(s("F_KR1_Det"), {[] { return new F_KR1_Det; }, {s("Show")}});
    report::registrujIzvestaj({s("rptKomision"), &rptKomision::napravi, &rptKomision::Primer});
}

}  // namespace zorel::sales::komision
