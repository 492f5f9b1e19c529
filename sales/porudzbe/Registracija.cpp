// Customer orders: their tables, the goods their active unrealised lines reserve, and the order
// printout that the purchase orders and the customer orders share.
#include "data/Shema.h"
#include "sales/porudzbe/rptPorudzbenica_Ramin.h"
#include "stock/pozicije/Rezervacije.h"

namespace zorel::sales::porudzbe {

void registrujProcedure();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("sales.porudzbe"), 58, QStringLiteral(":/sales/porudzbe/schema.sql"), {}});
    registrujProcedure();
    rptPorudzbenica_Ramin::registruj();
    // The lines of active orders not yet realised, at no stock location; the reserve-goods flag
    // is not tested.
    Rezervacije::registruj(
        {Rezervacije::Vrsta::Porudzbine, QStringLiteral("Porudzbe"),
         QStringLiteral(
             "SELECT CAST(NULL AS INTEGER) AS Zlg_Id, s.Rob_Id, z.Zipor_Datum AS Datum, NULL AS "
             "Vazi_Do, s.Sipor_Kolicina AS Kolicina FROM Si_Por s JOIN Zi_Por z ON "
             "z.Zipor_Id = s.Zipor_Id WHERE z.Zipor_Aktivna <> 0 AND "
             "z.Zipor_Realizovana = 0")});
}

}  // namespace zorel::sales::porudzbe
