// The lines this folder's documents give the overview of goods bought and sold.
#include "masterdata/artikli/EkoKolicine.h"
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
    // Exported eco-tax goods (articles marked for the eco tax): the lines of posted invoices of
    // the foreign series.
    EkoKolicine::registruj(
        {EkoKolicine::Vrsta::Izvezeno, QStringLiteral("Izlazni racuni"),
         QStringLiteral(
             "SELECT s.Rob_Id, z.Zir_Datum AS Datum, s.Sir_Kolicina AS Kolicina FROM "
             "Zi_Rac z JOIN Si_Rac s ON s.Zir_Id = z.Zir_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
             "WHERE z.Zir_Ino <> 0 AND z.Zir_Proknjizeno <> 0 AND r.Rob_Eko_Taksa <> 0")});
}

}  // namespace zorel::sales::izlazne
