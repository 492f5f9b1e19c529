// The lines this folder's documents give the overview of goods bought and sold.
#include "masterdata/artikli/IzvoriPrometa.h"

namespace zorel::retail::racuni {

void registrujPrometMaloprodaje() {
    // The line's value holds its tax; the stored Sim_Porez is not that tax, so it comes from
    // the line's rate.
    IzvoriPrometa::Izvor iz{
        IzvoriPrometa::Smer::Prodaja, false, QStringLiteral("Maloprodajni racuni"),
        QStringLiteral(
            "SELECT z.Kom_Id, z.Pl_Id, z.Fl_Id, z.Pj_Id_Kupca AS Pj_Id, s.Rob_Id, 'MPR' AS Dok, "
            "z.Zim_Datum AS Datum, 'MPR ' || COALESCE(z.Zim_Br_Dok, '') AS Dokument, "
            "s.Sim_Kolicina AS Kolicina, CASE WHEN s.Sim_Kolicina <> 0 THEN s.Sim_Vrednost * 100 "
            "/ (100 + COALESCE(p.Por_Stopa, 0)) / s.Sim_Kolicina ELSE 0 END AS Cena, "
            "s.Sim_Vrednost AS Vrednost, s.Sim_Vrednost * COALESCE(p.Por_Stopa, 0) / (100 + "
            "COALESCE(p.Por_Stopa, 0)) AS Porez FROM Zim_Rac z JOIN Sim_Rac s ON s.Zim_Id = "
            "z.Zim_Id LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id WHERE COALESCE(z.Pl_Id, 0) > 0 "
            "OR COALESCE(z.Fl_Id, 0) > 0")};
    iz.porezSadrzan = true;
    IzvoriPrometa::registruj(iz);
}

}  // namespace zorel::retail::racuni
