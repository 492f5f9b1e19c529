// The booking values, the lines' values (quantity x the price posting left on them) summed whole
// and each total rounded to the cent once, as the stock positions take the lines:
//   "TREB"  "ROBA - NABAVNA VREDNOST" per article type (Tr_Id) of the materials issued;
//   "PRED"  "ROBA - NABAVNA VREDNOST" of the products received, and "ROBA - PRODAJNA VREDNOST"
//           at the location's selling prices of the products;
//   "INTR", "REV" "ROBA - NABAVNA VREDNOST" of the goods issued.
// An issue or loan from a location at selling prices books what its stock loses besides: the
// selling value the goods left at ("ROBA - PRODAJNA VREDNOST") and the margin between the two
// ("RAZLIKA U CENI", the selling value less the rounded purchase rows), so it balances.
// Every row carries the document's location, unit and worker.
#include "stock/trebovanja/VrednostiTrebovanja.h"

#include "core/Zaokruzi.h"
#include "data/Sql.h"
#include "data/Tekst.h"

#include <map>

namespace zorel::stock::trebovanja {

dokumenti::VrednostiDokumenta vrednostiTrebovanja(KodTrebovanja k, const QSqlDatabase& db, int id) {
    const VrstaTrebovanja& v = vrstaTrebovanja(k);
    const bool ulaz = k == KodTrebovanja::PRED;
    // A receipt at the location's selling prices; an issue at the price it left at.
    QString sql =
        s("SELECT z.Zlg_Id, z.Oj_Id, z.Fl_Id, zl.Zlg_Prod_Cen, r.Tr_Id, s.{P}_Kolicina AS "
          "Kolicina, s.{P}_Cena AS Cena, ") +
        (ulaz ? s("COALESCE((SELECT MAX(l.Slg_Prod_Cen) FROM Stv_Lag l WHERE l.Zlg_Id = "
                  "z.Zlg_Id AND l.Rob_Id = s.Rob_Id), 0)")
              : s("COALESCE(s.{P}_Prod_Cena, 0)")) +
        s(" AS Prod_Cena FROM {H} z LEFT JOIN Zag_Lag zl ON zl.Zlg_Id = z.Zlg_Id LEFT JOIN {S} "
          "s ON s.{Z}_Id = z.{Z}_Id LEFT JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE z.{Z}_Id = :Id "
          "ORDER BY s.{P}_Red_Br, s.{P}_Id");
    sql.replace(s("{H}"), QLatin1String(v.zaglavlje));
    sql.replace(s("{S}"), QLatin1String(v.stavke));
    sql.replace(s("{Z}"), QLatin1String(v.z));
    sql.replace(s("{P}"), QLatin1String(v.s));
    RecordSet rs = Sql::upit(db, sql, {{s("Id"), id}});
    dokumenti::VrednostiDokumenta out;
    if (rs.Eof()) return out;
    const int zlgId = rs.value(s("Zlg_Id")).toInt(), ojId = rs.value(s("Oj_Id")).toInt(),
              flId = rs.value(s("Fl_Id")).toInt();
    const bool prodCen = rs.value(s("Zlg_Prod_Cen")).toInt() != 0;
    const bool poTipu = k == KodTrebovanja::TREB;
    std::map<int, double> nabavna;  // by article type (0 for every one)
    double prodajna = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.value(s("Kolicina")).isNull() && rs.value(s("Cena")).isNull()) continue;
        const double q = rs.value(s("Kolicina")).toDouble();
        nabavna[poTipu ? rs.value(s("Tr_Id")).toInt() : 0] += q * rs.value(s("Cena")).toDouble();
        prodajna += q * rs.value(s("Prod_Cena")).toDouble();
    }
    if (nabavna.empty()) nabavna[0] = 0;
    double nabavnaRedova = 0;
    for (const auto& [trId, iznos] : nabavna) {
        out.push_back({.element = s("ROBA - NABAVNA VREDNOST"),
                       .vrednost = ZaokruziNaParno(iznos, 2),
                       .flId = flId,
                       .ojId = ojId,
                       .trId = trId,
                       .zlgId = zlgId});
        nabavnaRedova += out.back().vrednost;
    }
    const bool izdaje =
        k == KodTrebovanja::TREB || k == KodTrebovanja::INTR || k == KodTrebovanja::REV;
    if (ulaz || (izdaje && prodCen))
        out.push_back({.element = s("ROBA - PRODAJNA VREDNOST"),
                       .vrednost = ZaokruziNaParno(prodajna, 2),
                       .flId = flId,
                       .ojId = ojId,
                       .zlgId = zlgId});
    if (izdaje && prodCen)
        out.push_back({.element = s("RAZLIKA U CENI"),
                       .vrednost = ZaokruziNaParno(out.back().vrednost - nabavnaRedova, 2),
                       .flId = flId,
                       .ojId = ojId,
                       .zlgId = zlgId});
    return out;
}

}  // namespace zorel::stock::trebovanja
