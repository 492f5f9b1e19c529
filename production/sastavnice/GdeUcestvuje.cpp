// The where-used report of a material. The bills come first; then each of their products'
// receipts is summed on the stock card by its own article, which the card's sources can
// serve by their article index.
#include "data/Sql.h"
#include "production/sastavnice/Sastavnice.h"

#include <QDateTime>
#include <QHash>

namespace zorel::production::sastavnice {

// The report is read line by line. Lines are matched through s.Rob_Id, so operation lines, which
// have that column empty, do not come in.
RecordSet gdeUcestvuje(const QSqlDatabase& db, int komId, int robId, const QDate& od,
                       const QDate& do_, int zlgRedBr, bool iTajne) {
    // The left join keeps a bill whose product has no row in Roba; its name then stays empty.
    const QString s = QStringLiteral(
        "SELECT z.Zs_Id, z.Rob_Id, r.Rob_NAZIV, z.Zs_Kolicina, s.Ss_Kolicina, "
        "s.Ss_Skart_Procenat FROM Zag_Sast z JOIN Stv_Sast s ON s.Zs_Id = z.Zs_Id "
        "LEFT JOIN Roba r ON r.Rob_Id = z.Rob_Id WHERE z.Kom_Id = :k AND s.Rob_Id = :m");
    // The join gives a row per line, so a bill that carries the material on two lines appears
    // twice in the result, each row with its own value.
    RecordSet linije =
        Sql::upit(db,
                  s + (iTajne ? QString() : QStringLiteral(" AND z.Zs_Poslovna_Tajna = 0")) +
                      QStringLiteral(" ORDER BY z.Zs_Red_Br, z.Zs_Id, s.Ss_Red_Br, s.Ss_Id"),
                  {{QStringLiteral("k"), komId}, {QStringLiteral("m"), robId}});
    // The period is half open: the upper bound is midnight after the last day, so a receipt at
    // 15:30 on that day still counts. A location without an ordinal needs the IS NULL test, since
    // NULL <> :rb is not true in SQL and would drop it.
    const QString prijem = QStringLiteral(
        "SELECT SUM(k.Kol_Ul) FROM Q_Kartica k JOIN Zag_Lag g ON g.Zlg_Id = k.Zlg_Id "
        "WHERE k.Rob_Id = :r AND k.Datum >= :od AND k.Datum < :do AND g.Kom_Id = :k AND "
        "(g.Zlg_Red_Br IS NULL OR g.Zlg_Red_Br <> :rb)");
    QHash<int, QVariant> primljeno;
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Zs_Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Naziv"), AdoTip::adVarWChar, 255},
                                       {QStringLiteral("Vrednost"), AdoTip::adDouble, 8}});
    for (linije.MoveFirst(); !linije.Eof(); linije.MoveNext()) {
        const int proizvod = linije.value(QStringLiteral("Rob_Id")).toInt();
        // Asked with contains and not by the value, so a product without receipts, stored as null,
        // is not summed again for its next line.
        if (!primljeno.contains(proizvod))
            primljeno.insert(
                proizvod,
                Sql::skalar(db, prijem,
                            {{QStringLiteral("r"), proizvod},
                             {QStringLiteral("od"), QDateTime(od, QTime(0, 0))},
                             {QStringLiteral("do"), QDateTime(do_.addDays(1), QTime(0, 0))},
                             {QStringLiteral("k"), komId},
                             {QStringLiteral("rb"), zlgRedBr}}));
        const QVariant r = primljeno.value(proizvod);
        // The lines are given for the bill's quantity of product.
        const double zaKolicinu = linije.value(QStringLiteral("Zs_Kolicina")).toDouble();
        rs.AddNew();
        rs.setValue(QStringLiteral("Zs_Id"), linije.value(QStringLiteral("Zs_Id")));
        rs.setValue(QStringLiteral("Naziv"), linije.value(QStringLiteral("Rob_NAZIV")));
        // SUM over no receipts is null, and the value is then left unset instead of 0. With 50
        // received, a line of 2 with 10 % scrap and a bill for 10, the value is 50 * 2.2 / 10 =
        // 11. A bill quantity of 0 or less divides by 1.
        if (!r.isNull())
            rs.setValue(QStringLiteral("Vrednost"),
                        r.toDouble() *
                            bruto(linije.value(QStringLiteral("Ss_Kolicina")).toDouble(),
                                  linije.value(QStringLiteral("Ss_Skart_Procenat")).toDouble()) /
                            (zaKolicinu > 0 ? zaKolicinu : 1));
        rs.Update();
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

}  // namespace zorel::production::sastavnice
