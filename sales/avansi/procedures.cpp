// The procedures of the revenue lines of advances.
#include "core/Zaokruzi.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Tekst.h"

namespace zorel::sales::avansi {
namespace {

// Shared by the list and the single-row procedure. It ends in a space so that WHERE or ORDER BY
// can be appended directly. The LEFT joins keep a revenue line in the result when its goods type
// or rate is null.
const char* const kListaAvansiProcedures =
    "SELECT i.Iap_Id, i.Zia_Id, i.Tr_Id, t.Tr_Naziv AS Tr_NAZIV, i.Por_Id, p.Por_Stopa, "
    "p.Por_Pozicija, i.Iap_Iznos, i.Iap_Porez FROM Ir_Avansni_Prihodi i "
    "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = i.Tr_Id LEFT JOIN Porezi p ON p.Por_Id = i.Por_Id ";

}  // namespace

void registrujProcedure() {
    KatalogProcedura::registruj(s("s_IR_Avansni_Prihodi_Lista"), [](PozivProcedure& p) {
        // An id of 0 or less lists the revenue lines of all advances. The WHERE text and its
        // binding depend on the same test and must change together, or the query would have a
        // placeholder without a value.
        const int ziaId = p.pInt(s("@ZiaId"));
        p.vratiSkup(p.upit(s(kListaAvansiProcedures) +
                               (ziaId > 0 ? s("WHERE i.Zia_Id = :ZiaId ") : QString()) +
                               s("ORDER BY i.Zia_Id, i.Iap_Id"),
                           ziaId > 0 ? Sql::Vezivanja{{s("ZiaId"), ziaId}} : Sql::Vezivanja{}));
    });
    KatalogProcedura::registruj(s("s_IR_Avansni_Prihodi_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s(kListaAvansiProcedures) + s("WHERE i.Iap_Id = :IapId"),
                           {{s("IapId"), p.pInt(s("@IapId"))}}));
    });
    // Hands back the new Iap_Id as the output value. Goods type and rate may be null; both amounts
    // are rounded to two places before they are stored.
    KatalogProcedura::registruj(s("s_IR_Avansni_Prihodi_Dodaj"), [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(s("INSERT INTO Ir_Avansni_Prihodi (Zia_Id, Tr_Id, Por_Id, "
                                  "Iap_Iznos, Iap_Porez) VALUES (:ZiaId, :TrId, :PorId, :Iznos, "
                                  ":Porez) RETURNING Iap_Id"),
                                {{s("ZiaId"), p.pInt(s("@ZiaId"))},
                                 {s("TrId"), p.pNull(s("@TrId"))},
                                 {s("PorId"), p.pNull(s("@PorId"))},
                                 {s("Iznos"), ZaokruziNaParno(p.pDouble(s("@Iznos")), 2)},
                                 {s("Porez"), ZaokruziNaParno(p.pDouble(s("@Porez")), 2)}}));
    });
    // Zia_Id is not among the changed columns, so a revenue line stays with the advance it was
    // added to. The rounding matches that of the insert.
    KatalogProcedura::registruj(s("s_IR_Avansni_Prihodi_Izmeni"), [](PozivProcedure& p) {
        p.izvrsi(s("UPDATE Ir_Avansni_Prihodi SET Tr_Id = :TrId, Por_Id = :PorId, "
                   "Iap_Iznos = :Iznos, Iap_Porez = :Porez WHERE Iap_Id = :IapId"),
                 {{s("IapId"), p.pInt(s("@IapId"))},
                  {s("TrId"), p.pNull(s("@TrId"))},
                  {s("PorId"), p.pNull(s("@PorId"))},
                  {s("Iznos"), ZaokruziNaParno(p.pDouble(s("@Iznos")), 2)},
                  {s("Porez"), ZaokruziNaParno(p.pDouble(s("@Porez")), 2)}});
    });
    KatalogProcedura::registruj(s("s_IR_Avansni_Prihodi_Brisi"), [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Ir_Avansni_Prihodi WHERE Iap_Id = :IapId"),
                 {{s("IapId"), p.pInt(s("@IapId"))}});
    });
    // Adds up the amounts across goods types, leaving one row per rate. Lines of 100 and 50 at
    // rate 1 and 30 at rate 2 give (1, 150) and (2, 30). Tax is not part of the result, and lines
    // without a rate form a group of their own.
    KatalogProcedura::registruj(
        s("s_IR_Avansni_Prihodi_Lista_Grupno_Po_Porezima"), [](PozivProcedure& p) {
            p.vratiSkup(p.upit(s("SELECT Por_Id, SUM(Iap_Iznos) AS Iznos FROM Ir_Avansni_Prihodi "
                                 "WHERE Zia_Id = :ZiaId GROUP BY Por_Id ORDER BY Por_Id"),
                               {{s("ZiaId"), p.pInt(s("@ZiaId"))}}));
        });
}

}  // namespace zorel::sales::avansi
