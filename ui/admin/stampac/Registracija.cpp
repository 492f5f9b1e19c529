// Supplies the printer form to the dispatcher and to the printer choice of printing.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "ui/admin/stampac/F_Promena_Prinera.h"
#include "ui/report/modStampa.h"

namespace zorel::ui::admin::stampac {

void Registruj() {
    modMetod::registruj(QStringLiteral("F_Promena_Prinera"),
                        {[] { return new F_Promena_Prinera; }, {}});
    // Nothing chosen gives a null printer, for which modStampa keeps the current one.
    modStampa::postaviIzborStampaca([] {
        F_Promena_Prinera f;
        f.blnZaIzbor = true;
        Modalno::PrikaziModalno(&f);
        return f.pPrinter.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(f.pPrinter);
    });
}

}  // namespace zorel::ui::admin::stampac
