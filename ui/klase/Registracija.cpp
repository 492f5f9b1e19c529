#include "ui/klase/Registracija.h"

#include "core/Shema.h"

namespace zorel::ui::klase {

void registrujProcedure();

void Registruj() {
    Shema::registruj({QStringLiteral("ui.klase"), 20, QStringLiteral(":/ui/klase/schema.sql"), {}});
    registrujProcedure();
}

}  // namespace zorel::ui::klase
