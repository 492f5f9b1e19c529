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

}  // namespace zorel::UmanjenjaStavki
