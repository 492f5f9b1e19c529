// Supplies this topic's forms to the dispatcher.
#include "core/modMetod.h"
#include "ui/admin/procesi/F_Procesi_List.h"

namespace zorel::ui::admin::procesi {

void Registruj() {
    modMetod::registruj(QStringLiteral("F_Procesi_List"),
                        {[] { return new F_Procesi_List; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::ui::admin::procesi
