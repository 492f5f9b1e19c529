/*
 * Adds up what registered SELECTs took from document lines and offers the sums for joining. upit
 * unites the sources of one kind, spoj groups that union by line, and ostaciPrijemnica uses two
 * such joins to get what remains of each goods-receipt line.
 */
#include "stock/pozicije/UmanjenjaStavki.h"

namespace zorel::UmanjenjaStavki {

IzvoriPoVrsti<Izvor>& izvori() {
    static IzvoriPoVrsti<Izvor> r(QStringLiteral("UmanjenjaStavki"));
    return r;
}

QString upit(Vrsta vrsta) {
    return izvori().unija(
        vrsta, {QStringLiteral("Stavka_Id"), QStringLiteral("Kolicina")},
        QStringLiteral("SELECT CAST(NULL AS INTEGER) AS Stavka_Id, CAST(0 AS DOUBLE PRECISION) AS "
                       "Kolicina WHERE 1 = 0"));
}

// Summing before the join leaves one row per Stavka_Id, so the outer lines are not multiplied. A
// line with nothing taken stays, with Kolicina Null.
QString spoj(Vrsta vrsta, const QString& alias, const QString& kljuc) {
    return QStringLiteral(" LEFT JOIN (SELECT u.Stavka_Id, SUM(u.Kolicina) AS Kolicina FROM (") +
           upit(vrsta) + QStringLiteral(") u GROUP BY u.Stavka_Id) ") + alias +
           QStringLiteral(" ON ") + alias + QStringLiteral(".Stavka_Id = ") + kljuc;
}

// Received 10, sold 3, returned 2 gives 5; COALESCE keeps an untouched line at 10 instead of Null.
QString ostaciPrijemnica() {
    return QStringLiteral(
               "(SELECT Su_Pri.Sup_Id AS Sup_Id, Su_Pri.Rob_Id AS Rob_Id, Zu_Pri.Zlg_Id AS "
               "Zlg_Id, Zu_Pri.Zup_Br_Dok AS Zup_Br_Dok, Su_Pri.Sup_Kolicina - "
               "COALESCE(mp.Kolicina, 0) - COALESCE(pov.Kolicina, 0) AS Ostatak FROM Su_Pri "
               "INNER JOIN Zu_Pri ON Zu_Pri.Zup_Id = Su_Pri.Zup_Id") +
           spoj(Vrsta::MaloprodajaPrijemnice, QStringLiteral("mp"),
                QStringLiteral("Su_Pri.Sup_Id")) +
           spoj(Vrsta::PovratiPrijemnice, QStringLiteral("pov"), QStringLiteral("Su_Pri.Sup_Id")) +
           QStringLiteral(")");
}

}  // namespace zorel::UmanjenjaStavki
