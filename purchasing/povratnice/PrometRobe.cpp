// The lines this folder's documents give the overview of goods bought and sold.
#include "masterdata/artikli/IzvoriPrometa.h"

namespace zorel::purchasing::povratnice {

// Adds the return's items to the goods overview as purchase-side lines, one per item, valued at
// quantity times price with tax on top: 10 pieces at 50 and a rate of 20 give 500 and 100. Posted
// and unposted returns both count, with positive quantities.
void registrujPrometPovratnica() {
    IzvoriPrometa::registruj(
        {IzvoriPrometa::Smer::Nabavka, true, QStringLiteral("Povratnice dobavljacu"),
         QStringLiteral(
             "SELECT z.Kom_Id, z.Pl_Id, z.Fl_Id, 0 AS Pj_Id, s.Rob_Id, 'ULPOV' AS "
             "Dok, z.Zup_Datum AS Datum, 'ULPOV ' || COALESCE(z.Zup_Br_Dok, '') AS Dokument, "
             "s.Sup_Kolicina AS Kolicina, s.Sup_Cena AS Cena, s.Sup_Kolicina * s.Sup_Cena AS "
             "Vrednost, s.Sup_Kolicina * s.Sup_Cena * COALESCE(p.Por_Stopa, 0) / 100 AS Porez "
             "FROM Zu_Pov z JOIN Su_Pov s ON s.Zup_Id = z.Zup_Id JOIN Roba r ON r.Rob_Id = "
             "s.Rob_Id LEFT JOIN Porezi p ON p.Por_Id = r.Por_Id")});
}

}  // namespace zorel::purchasing::povratnice
