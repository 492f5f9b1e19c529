// The where-used report of a material. The product's receipts are summed once per product in
// one pass over the stock card, then spread over the bills.
#include "data/Sql.h"
#include "production/sastavnice/Sastavnice.h"

#include <QDateTime>

namespace zorel::production::sastavnice {

RecordSet gdeUcestvuje(const QSqlDatabase& db, int komId, int robId, const QDate& od,
                       const QDate& do_, int zlgRedBr, bool iTajne) {
    const QString tajne = iTajne ? QString() : QStringLiteral(" AND z.Zs_Poslovna_Tajna = 0");
    const QString sql =
        QStringLiteral(
            "SELECT z.Zs_Id, r.Rob_NAZIV AS Naziv, u.Kolicina * s.Ss_Kolicina * "
            "(1 + COALESCE(s.Ss_Skart_Procenat, 0) / 100) / CASE WHEN z.Zs_Kolicina > 0 THEN "
            "z.Zs_Kolicina ELSE 1 END AS Vrednost FROM Zag_Sast z "
            "JOIN Stv_Sast s ON s.Zs_Id = z.Zs_Id LEFT JOIN Roba r ON r.Rob_Id = z.Rob_Id "
            "LEFT JOIN (SELECT k.Rob_Id, SUM(k.Kol_Ul) AS Kolicina FROM Q_Kartica k "
            "JOIN Zag_Lag g ON g.Zlg_Id = k.Zlg_Id WHERE g.Kom_Id = :k1 AND k.Datum >= :od "
            "AND k.Datum < :do AND (g.Zlg_Red_Br IS NULL OR g.Zlg_Red_Br <> :rb) AND k.Rob_Id "
            "IN (SELECT z.Rob_Id FROM Zag_Sast z JOIN Stv_Sast s ON s.Zs_Id = z.Zs_Id "
            "WHERE z.Kom_Id = :k2 AND s.Rob_Id = :m1%1) GROUP BY k.Rob_Id) u "
            "ON u.Rob_Id = z.Rob_Id WHERE z.Kom_Id = :k3 AND s.Rob_Id = :m2%1 "
            "ORDER BY z.Zs_Red_Br, z.Zs_Id, s.Ss_Red_Br")
            .arg(tajne);
    return Sql::upit(db, sql,
                     {{QStringLiteral("k1"), komId},
                      {QStringLiteral("k2"), komId},
                      {QStringLiteral("k3"), komId},
                      {QStringLiteral("m1"), robId},
                      {QStringLiteral("m2"), robId},
                      {QStringLiteral("od"), QDateTime(od, QTime(0, 0))},
                      {QStringLiteral("do"), QDateTime(do_.addDays(1), QTime(0, 0))},
                      {QStringLiteral("rb"), zlgRedBr}});
}

}  // namespace zorel::production::sastavnice
