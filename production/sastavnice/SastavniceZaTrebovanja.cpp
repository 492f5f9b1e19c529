// The bills as requisitions read them (stock/trebovanja/SastavniceTrebovanja.h): every bill of a
// product, and the first one with its quantity and material lines.
#include "data/Sql.h"
#include "data/Tekst.h"
#include "production/sastavnice/Sastavnice.h"
#include "stock/trebovanja/SastavniceTrebovanja.h"

namespace zorel::production::sastavnice {

void registrujZaTrebovanja() {
    // The two readers treat secrecy differently: the list of bills takes in secret ones too, while
    // the first bill follows iTajne.
    SastavniceTrebovanja::postavi(
        {.sastavnice =
             [](const QSqlDatabase& db, int komId, int robId) {
                 std::vector<int> v;
                 RecordSet rs = Sql::upit(db,
                                          s("SELECT Zs_Id FROM Zag_Sast WHERE Kom_Id = :k AND "
                                            "Rob_Id = :r ORDER BY Zs_Red_Br, Zs_Id"),
                                          {{s("k"), komId}, {s("r"), robId}});
                 // The loop reads from the current row without moving first, so it relies on a new
                 // set standing on its first row.
                 for (; !rs.Eof(); rs.MoveNext()) v.push_back(rs.value(0).toInt());
                 return v;
             },
         .prva = [](const QSqlDatabase& db, int komId, int robId,
                    bool iTajne) -> std::optional<SastavniceTrebovanja::Sastavnica> {
             // Uses the same order as the list above, so with iTajne set this is the list's first
             // id.
             const int zsId = prvaSastavnica(db, komId, robId, iTajne);
             // An empty optional tells a product without a bill from a bill without material
             // lines, which comes back with an empty list.
             if (zsId <= 0) return std::nullopt;
             SastavniceTrebovanja::Sastavnica b{
                 .zsId = zsId,
                 .kolicina = Sql::skalar(db, s("SELECT Zs_Kolicina FROM Zag_Sast WHERE Zs_Id = :z"),
                                         {{s("z"), zsId}})
                                 .toDouble()};
             // Operation lines have no Rob_Id and are left out. Quantity and scrap are passed on
             // separately, with the scrap not yet added.
             RecordSet rs = Sql::upit(db,
                                      s("SELECT Rob_Id, Ss_Kolicina, Ss_Skart_Procenat FROM "
                                        "Stv_Sast WHERE Zs_Id = :z AND Rob_Id IS NOT NULL ORDER "
                                        "BY Ss_Red_Br, Ss_Id"),
                                      {{s("z"), zsId}});
             // Columns are read by position, so the order in the SELECT must stay article,
             // quantity, scrap.
             for (; !rs.Eof(); rs.MoveNext())
                 b.materijali.push_back(
                     {rs.value(0).toInt(), rs.value(1).toDouble(), rs.value(2).toDouble()});
             return b;
         }});
}

}  // namespace zorel::production::sastavnice
