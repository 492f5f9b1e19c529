// The procedure of the printing class: one sales agent's sales of one article.
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"

namespace zorel::payroll {

// The article's quantity and value without tax on the agent's invoices of the wholesale
// period (Zi_Rac.Fl_Id_Akviziter, cancelled ones left out); retail receipts carry no agent, so
// the retail columns are 0.
void registrujProcedureStampe() {
    KatalogProcedura::registruj(s("s_Izvestaji_Prodaja_Akvizitera"), [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s("SELECT CAST(:RobId AS INTEGER) AS Rob_Id, "
                     "COALESCE(SUM(s.Sir_Kolicina), 0) AS VP_Kolicina, "
                     "COALESCE(SUM(s.Sir_Kolicina * s.Sir_Cena * (100 - s.Sir_Rabat) / 100), 0) AS "
                     "VP_Vrednost, 0 AS MLP_Kolicina, 0 AS MLP_Vrednost "
                     "FROM Zi_Rac z JOIN Si_Rac s ON s.Zir_Id = z.Zir_Id "
                     "WHERE z.Fl_Id_Akviziter = :FlId AND s.Rob_Id = :RobId AND z.Zir_Storno = 0 "
                     "AND z.Zir_Datum >= :Od AND z.Zir_Datum < :Posle"),
                   {{s("FlId"), p.pInt(s("@FlId"))},
                    {s("RobId"), p.pInt(s("@RobId"))},
                    {s("Od"), p.pDatum(s("@VPOd")).date().startOfDay()},
                    {s("Posle"), p.pDatum(s("@VPDo")).date().addDays(1).startOfDay()}}));
    });
}

}  // namespace zorel::payroll
