#include "ui/klase/Registracija.h"

#include "core/modMetod.h"
#include "data/Shema.h"
#include "ui/klase/F_Klase_Izbor.h"
#include "ui/klase/F_Klase_List.h"

namespace zorel::ui::klase {

void registrujProcedure();

void Registruj() {
    Shema::registruj({QStringLiteral("ui.klase"), 20, QStringLiteral(":/ui/klase/schema.sql"), {}});
    registrujProcedure();
    modMetod::registruj(QStringLiteral("F_Klase_List"),
                        {[] { return new F_Klase_List; }, {QStringLiteral("Show")}});
    // The process form of core picks a process's classes with it, by name.
    IzborOkvir::registruj(F_Klase_Izbor);
}

}  // namespace zorel::ui::klase
