// The procedures of the revenue lines.
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/knjiga/clsPrihodi.h"

namespace zorel::sales::knjiga {
namespace {

void dodaj(const QSqlDatabase& db, int zirId, const prihodi::Grupa& g) {
    Sql::izvrsi(db,
                s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
                  "Ip_Nabavna_Vrednost) VALUES (:ZirId, :TrId, :PorId, :Iznos, :Porez, :Nab)"),
                {{s("ZirId"), zirId},
                 {s("TrId"), g.trId},
                 {s("PorId"), g.porId},
                 {s("Iznos"), g.iznos},
                 {s("Porez"), g.porez},
                 {s("Nab"), g.nabavnaVrednost}});
}

}  // namespace

void registrujProcedure() {
    KatalogProcedura::registruj(s("s_IR_Prihodi_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT i.Ip_Id, i.Zir_Id, i.Tr_Id, i.Por_Id, t.Tr_Naziv AS Tr_NAZIV, p.Por_Stopa, "
              "i.Ip_Iznos, i.Ip_Porez, i.Ip_Nabavna_Vrednost FROM Ir_Prihodi i "
              "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = i.Tr_Id "
              "LEFT JOIN Porezi p ON p.Por_Id = i.Por_Id WHERE i.Zir_Id = :ZirId ORDER BY i.Ip_Id"),
            {{s("ZirId"), p.pInt(s("@ZirId"))}}));
    });
    KatalogProcedura::registruj(s("s_IR_Prihodi_Dodaj"), [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.skalar(s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
                       "Ip_Nabavna_Vrednost) VALUES (:ZirId, :TrId, :PorId, :Iznos, :Porez, :Nab) "
                       "RETURNING Ip_Id"),
                     {{s("ZirId"), p.pInt(s("@ZirId"))},
                      {s("TrId"), p.pNull(s("@TrId"))},
                      {s("PorId"), p.pNull(s("@PorId"))},
                      {s("Iznos"), p.pDouble(s("@Iznos"))},
                      {s("Porez"), p.pDouble(s("@Porez"))},
                      {s("Nab"), p.pDouble(s("@NabavnaVrednost"))}}));
    });
    // The group's line is replaced by the sums of the group's goods lines as they stand (none
    // when the group has no line left), computed as the invoice's full rebuild computes them.
    KatalogProcedura::registruj(s("s_IR_Prihodi_Formiraj"), [](PozivProcedure& p) {
        int zirId = p.pInt(s("@ZirId"));
        int trId = p.pInt(s("@TrId"));
        int porId = p.pInt(s("@PorId"));
        if (const int sirId = p.pInt(s("@SurId")); sirId > 0) {
            RecordSet l = p.upit(s("SELECT s.Zir_Id, s.Por_Id, r.Tr_Id FROM Si_Rac s "
                                   "JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE s.Sir_Id = :SirId"),
                                 {{s("SirId"), sirId}});
            if (l.Eof()) return;
            zirId = l.value(s("Zir_Id")).toInt();
            trId = l.value(s("Tr_Id")).toInt();
            porId = l.value(s("Por_Id")).toInt();
        }
        if (zirId <= 0 || trId <= 0 || porId <= 0) return;
        p.izvrsi(s("DELETE FROM Ir_Prihodi WHERE Zir_Id = :ZirId AND Tr_Id = :TrId AND "
                   "Por_Id = :PorId"),
                 {{s("ZirId"), zirId}, {s("TrId"), trId}, {s("PorId"), porId}});
        for (const prihodi::Grupa& g : prihodi::grupe(p.db(), zirId, trId, porId))
            dodaj(p.db(), zirId, g);
    });
    KatalogProcedura::registruj(s("s_IR_Prihodi_Lista_Grupno_Po_Porezima"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT Por_Id, SUM(Ip_Iznos) AS Iznos FROM Ir_Prihodi "
                             "WHERE Zir_Id = :ZirId GROUP BY Por_Id ORDER BY Por_Id"),
                           {{s("ZirId"), p.pInt(s("@ZirId"))}}));
    });
}

}  // namespace zorel::sales::knjiga
