// The lines this folder's documents give the overview of goods bought and sold.
#include "masterdata/artikli/IzvoriPrometa.h"

namespace zorel::purchasing::ulazne {

void registrujPrometUlaznih() {
    IzvoriPrometa::registruj(
        {IzvoriPrometa::Smer::Nabavka, false, QStringLiteral("Ulazni racuni"),
         QStringLiteral(
             "SELECT z.Kom_Id, z.Pl_Id, z.Fl_Id, z.Pj_Id_Dobavljaca AS Pj_Id, s.Rob_Id, "
             "'UR' AS Dok, z.Zur_Datum AS Datum, 'UR ' || COALESCE(z.Zur_Br_Dok, '') AS "
             "Dokument, s.Sur_Kolicina AS Kolicina, s.Sur_Neto_Cen AS Cena, "
             "s.Sur_Vrednost AS Vrednost, s.Sur_Vrednost * COALESCE(p.Por_Stopa, 0) / 100 "
             "AS Porez FROM Zu_Rac z JOIN Su_Rac s ON s.Zur_Id = z.Zur_Id LEFT JOIN Porezi "
             "p ON p.Por_Id = s.Por_Id")});
}

}  // namespace zorel::purchasing::ulazne
