#include "core/Registracija.h"

#include "core/Shema.h"
#include "core/frmPrijava.h"
#include "core/modStart.h"

namespace zorel::core {

void Registruj() {
    Shema::registruj({QStringLiteral("core"), 10, QStringLiteral(":/core/schema.sql"), {}});
    modStart::postaviPrijavu([] {
        auto* f = new frmPrijava;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
    });
}

}  // namespace zorel::core
