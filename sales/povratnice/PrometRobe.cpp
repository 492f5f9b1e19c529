// The lines this folder's documents give the overview of goods bought and sold.
#include "masterdata/artikli/IzvoriPrometa.h"

namespace zorel::sales::povratnice {

// Gives one row per return line. Goods without a tax rate stay in through the LEFT JOIN with tax
// 0; quantity 2 at price 50 and rate 20 gives Vrednost 100 and Porez 20. COALESCE keeps a missing
// document number from making Dokument null.
void registrujPrometPovratnica() {
    IzvoriPrometa::registruj(
        {IzvoriPrometa::Smer::Prodaja, true, QStringLiteral("Povratnice kupaca"),
         QStringLiteral(
             "SELECT z.Kom_Id, z.Pl_Id, z.Fl_Id, z.Pj_Id_Kupca AS Pj_Id, s.Rob_Id, "
             "'IPOV' AS Dok, z.Zip_Datum AS Datum, 'IPOV ' || COALESCE(z.Zip_Br_Dok, '') AS "
             "Dokument, s.Sip_Kolicina AS Kolicina, s.Sip_Cena AS Cena, s.Sip_Kolicina * "
             "s.Sip_Cena AS Vrednost, s.Sip_Kolicina * s.Sip_Cena * COALESCE(p.Por_Stopa, 0) / "
             "100 AS Porez FROM Zi_Pov z JOIN Si_Pov s ON s.Zip_Id = z.Zip_Id JOIN Roba r ON "
             "r.Rob_Id = s.Rob_Id LEFT JOIN Porezi p ON p.Por_Id = r.Por_Id")});
}

}  // namespace zorel::sales::povratnice
