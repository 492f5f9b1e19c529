// The lines this folder's documents give the overview of goods bought and sold.
#include "masterdata/artikli/EkoKolicine.h"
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
    // Imported eco-tax goods (articles marked for the eco tax): the lines of posted invoices of
    // the foreign series.
    EkoKolicine::registruj(
        {EkoKolicine::Vrsta::Uvezeno, QStringLiteral("Ulazni racuni"),
         QStringLiteral(
             "SELECT s.Rob_Id, z.Zur_Datum AS Datum, s.Sur_Kolicina AS Kolicina FROM "
             "Zu_Rac z JOIN Su_Rac s ON s.Zur_Id = z.Zur_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
             "WHERE z.Zur_Ino <> 0 AND z.Zur_Proknjizeno <> 0 AND r.Rob_Eko_Taksa <> 0")});
}

}  // namespace zorel::purchasing::ulazne
