// The consignment book KR1: its tables and procedures, the business class (opened by name for
// the year-end closing), the register and dialog, and the document's layout.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Tekst.h"
#include "sales/komision/clsKomision.h"

namespace zorel::sales::komision {

void registrujProcedure();

void Registruj() {
    Shema::registruj({s("sales.komision"), 71, s(":/sales/komision/schema.sql"), {}});
    registrujProcedure();
    modMetod::registruj(s("clsKomision"),
                        {[]() -> QObject* { return new clsKomision; }, {s("ZatvaranjeKomisiona")}});
}

}  // namespace zorel::sales::komision
