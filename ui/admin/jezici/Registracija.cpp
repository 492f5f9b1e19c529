// Supplies this topic's forms to the dispatcher.
#include "core/modMetod.h"
#include "ui/admin/jezici/F_Jezici_Izbor.h"
#include "ui/admin/jezici/F_Prevodi_Lista.h"

namespace zorel::ui::admin::jezici {

void Registruj() {
    modMetod::registruj(QStringLiteral("F_Prevodi_Lista"),
                        {[] { return new F_Prevodi_Lista; }, {QStringLiteral("Show")}});
    // The main window changes the interface language with it, by name.
    IzborOkvir::registruj(F_Jezici_Izbor);
}

}  // namespace zorel::ui::admin::jezici
