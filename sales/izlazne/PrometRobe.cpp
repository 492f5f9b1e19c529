// The lines this folder's documents give the overview of goods bought and sold.
#include "masterdata/artikli/IzvoriPrometa.h"

namespace zorel::sales::izlazne {

void registrujPrometIzlaznih() {
    IzvoriPrometa::registruj(
        {IzvoriPrometa::Smer::Prodaja, false, QStringLiteral("Izlazni racuni"),
         QStringLiteral(
             "SELECT z.Kom_Id, z.Pl_Id, z.Fl_Id, z.Pj_Id_Kupca AS Pj_Id, s.Rob_Id, "
             "'IR' AS Dok, z.Zir_Datum AS Datum, 'IR ' || COALESCE(z.Zir_Br_Dok, '') AS "
             "Dokument, s.Sir_Kolicina AS Kolicina, s.Sir_Cena * (100 - "
             "COALESCE(s.Sir_Rabat, 0)) / 100 AS Cena, s.Sir_Kolicina * s.Sir_Cena * (100 - "
             "COALESCE(s.Sir_Rabat, 0)) / 100 AS Vrednost, s.Sir_Porez AS Porez FROM Zi_Rac "
             "z JOIN Si_Rac s ON s.Zir_Id = z.Zir_Id")});
}

}  // namespace zorel::sales::izlazne
