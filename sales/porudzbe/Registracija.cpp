// Customer orders: their tables, the repeated numbers an upgrade kept, the goods their active
// unrealised lines reserve, the order printout that the purchase orders and the customer orders
// share, the header dialog, the chooser and the register.
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "sales/porudzbe/F_Porudzba_Kupca_Det.h"
#include "sales/porudzbe/F_Porudzba_Kupca_Izbor.h"
#include "sales/porudzbe/F_Porudzba_Kupca_Lista.h"
#include "sales/porudzbe/rptPorudzbenica_Ramin.h"
#include "stock/pozicije/Rezervacije.h"

namespace zorel::sales::porudzbe {

void registrujProcedure();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("sales.porudzbe"), 58, QStringLiteral(":/sales/porudzbe/schema.sql"), {}});
    PonovljeniBrojevi::registruj(QStringLiteral("IPOR"), QStringLiteral("Zi_Por"),
                                 QStringLiteral("Zipor_Br_Dok"),
                                 QStringLiteral("Zipor_Br_Dok_Ponovljen"));
    registrujProcedure();
    rptPorudzbenica_Ramin::registruj();
    IzborOkvir::registruj(F_Porudzba_Kupca_Izbor, {QStringLiteral("Show")});
    modMetod::registruj(QStringLiteral("F_Porudzba_Kupca_Det"),
                        {[] { return new F_Porudzba_Kupca_Det; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Porudzba_Kupca_Lista"),
                        {[] { return new F_Porudzba_Kupca_Lista; }, {QStringLiteral("Show")}});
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
