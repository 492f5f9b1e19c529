// Payment links: schema, procedures, and an outgoing invoice's payment sums for sales.
#include "data/Shema.h"
#include "finance/izvodi/clsStavkeIzvoda.h"
#include "sales/izlazne/RegistracijaUplata.h"

namespace zorel::finance::uplate {

void registrujProcedure();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("finance.uplate"), 78, QStringLiteral(":/finance/uplate/schema.sql"), {}});
    registrujProcedure();
    sales::izlazne::postaviUslugeUplata({
        .nepovezanIznosKupca =
            [](int plId, int flId) {
                return clsStavkeIzvoda().DajUkupanNepovezanIznosKupca(plId, flId);
            },
        .povezanIznos =
            [](int zirId) { return clsStavkeIzvoda().DajUkupanPovezanIznosPoRacunu(zirId); },
        .datumZadnjeUplate =
            [](int zirId) { return clsStavkeIzvoda().DajDatumZadnjeUplatePoRacunu(zirId); },
    });
}

}  // namespace zorel::finance::uplate
