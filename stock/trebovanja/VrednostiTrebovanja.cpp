// The booking values, each line's value (quantity x the price posting left on it) rounded to the
// cent and summed, so a scheme's total side, summed from the same rows, balances:
//   "TREB"  "ROBA - NABAVNA VREDNOST" per article type (Tr_Id) of the materials issued;
//   "PRED"  "ROBA - NABAVNA VREDNOST" of the products received, and "ROBA - PRODAJNA VREDNOST"
//           at the location's selling prices of the products;
//   "INTR", "REV" "ROBA - NABAVNA VREDNOST" of the goods issued.
// Every row carries the document's location, unit and worker.
#include "stock/trebovanja/VrednostiTrebovanja.h"

#include "core/Zaokruzi.h"
#include "data/Sql.h"
#include "data/Tekst.h"

#include <map>

namespace zorel::stock::trebovanja {

dokumenti::VrednostiDokumenta vrednostiTrebovanja(KodTrebovanja k, const QSqlDatabase& db, int id) {
    const VrstaTrebovanja& v = vrstaTrebovanja(k);
    QString sql =
        s("SELECT z.Zlg_Id, z.Oj_Id, z.Fl_Id, r.Tr_Id, s.{P}_Kolicina AS Kolicina, "
          "s.{P}_Cena AS Cena, COALESCE((SELECT MAX(l.Slg_Prod_Cen) FROM Stv_Lag l "
          "WHERE l.Zlg_Id = z.Zlg_Id AND l.Rob_Id = s.Rob_Id), 0) AS Prod_Cena FROM {H} "
          "z LEFT JOIN {S} s ON s.{Z}_Id = z.{Z}_Id LEFT JOIN Roba r ON r.Rob_Id = "
          "s.Rob_Id WHERE z.{Z}_Id = :Id ORDER BY s.{P}_Red_Br, s.{P}_Id");
    sql.replace(s("{H}"), QLatin1String(v.zaglavlje));
    sql.replace(s("{S}"), QLatin1String(v.stavke));
    sql.replace(s("{Z}"), QLatin1String(v.z));
    sql.replace(s("{P}"), QLatin1String(v.s));
    RecordSet rs = Sql::upit(db, sql, {{s("Id"), id}});
    dokumenti::VrednostiDokumenta out;
    if (rs.Eof()) return out;
    const int zlgId = rs.value(s("Zlg_Id")).toInt(), ojId = rs.value(s("Oj_Id")).toInt(),
              flId = rs.value(s("Fl_Id")).toInt();
    const bool poTipu = k == KodTrebovanja::TREB;
    std::map<int, double> nabavna;  // by article type (0 for every one)
    double prodajna = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.value(s("Kolicina")).isNull() && rs.value(s("Cena")).isNull()) continue;
        const double q = rs.value(s("Kolicina")).toDouble();
        nabavna[poTipu ? rs.value(s("Tr_Id")).toInt() : 0] +=
            ZaokruziNaParno(q * rs.value(s("Cena")).toDouble(), 2);
        prodajna += ZaokruziNaParno(q * rs.value(s("Prod_Cena")).toDouble(), 2);
    }
    if (nabavna.empty()) nabavna[0] = 0;
    for (const auto& [trId, iznos] : nabavna)
        out.push_back({.element = s("ROBA - NABAVNA VREDNOST"),
                       .vrednost = ZaokruziNaParno(iznos, 2),
                       .flId = flId,
                       .ojId = ojId,
                       .trId = trId,
                       .zlgId = zlgId});
    if (k == KodTrebovanja::PRED)
        out.push_back({.element = s("ROBA - PRODAJNA VREDNOST"),
                       .vrednost = ZaokruziNaParno(prodajna, 2),
                       .flId = flId,
                       .ojId = ojId,
                       .zlgId = zlgId});
    return out;
}

}  // namespace zorel::stock::trebovanja
