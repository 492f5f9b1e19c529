// Offers to buyers: the tables, the procedures and the dialogs.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "sales/ponude/F_Ponuda_Det.h"
#include "sales/ponude/F_Ponuda_Sel.h"
#include "sales/ponude/F_Ponuda_Stavka_Det.h"

namespace zorel::sales::ponude {

void registrujProcedure();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("sales.ponude"), 69, QStringLiteral(":/sales/ponude/schema.sql"), {}});
    registrujProcedure();
    const QStringList show{QStringLiteral("Show")};
    modMetod::registruj(QStringLiteral("F_Ponuda_Det"), {[] { return new F_Ponuda_Det; }, show});
    modMetod::registruj(QStringLiteral("F_Ponuda_Stavka_Det"),
                        {[] { return new F_Ponuda_Stavka_Det; }, show});
    modMetod::registruj(QStringLiteral("F_Ponuda_Sel"), {[] { return new F_Ponuda_Sel; }, show});
}

}  // namespace zorel::sales::ponude
