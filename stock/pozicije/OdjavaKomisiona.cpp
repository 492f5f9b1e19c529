/*
 * Keeps one registry of SELECTs and joins those of one kind into a single query text. Registering
 * or removing a source changes only what later calls of upit return.
 */
#include "stock/pozicije/OdjavaKomisiona.h"

#include "stock/pozicije/IzvoriPoVrsti.h"

namespace zorel::OdjavaKomisiona {
namespace {
IzvoriPoVrsti<Izvor>& registar() {
    static IzvoriPoVrsti<Izvor> r(QStringLiteral("OdjavaKomisiona"));
    return r;
}
}  // namespace

void registruj(const Izvor& izvor) { registar().registruj(izvor); }

void odjavi(Vrsta vrsta, const QString& naziv) { registar().odjavi(vrsta, naziv); }

QString upit(Vrsta vrsta) {
    // The fallback has the same five column names but no rows, so a query built around it needs no
    // special case.
    return registar().unija(
        vrsta,
        {QStringLiteral("Zlg_Id"), QStringLiteral("Rob_Id"), QStringLiteral("Kolicina"),
         QStringLiteral("Rate"), QStringLiteral("Datum")},
        QStringLiteral("SELECT CAST(NULL AS INTEGER) AS Zlg_Id, CAST(NULL AS INTEGER) AS Rob_Id, "
                       "CAST(0 AS DOUBLE PRECISION) AS Kolicina, 0 AS Rate, CAST(NULL AS "
                       "TIMESTAMP) AS Datum WHERE 1 = 0"));
}

}  // namespace zorel::OdjavaKomisiona
