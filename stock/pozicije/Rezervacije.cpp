#include "stock/pozicije/Rezervacije.h"

#include "data/RecordSet.h"

#include <QDateTime>
#include <QHash>

namespace zorel::Rezervacije {
namespace {
QHash<int, QList<Izvor>>& registar() {
    static QHash<int, QList<Izvor>> r;
    return r;
}
}  // namespace

void registruj(const Izvor& izvor) {
    QList<Izvor>& l = registar()[int(izvor.vrsta)];
    for (Izvor& i : l)
        if (i.naziv == izvor.naziv) {
            i = izvor;
            return;
        }
    l.push_back(izvor);
}

void odjavi(Vrsta vrsta, const QString& naziv) {
    QList<Izvor>& l = registar()[int(vrsta)];
    l.removeIf([&](const Izvor& i) { return i.naziv == naziv; });
}

QList<Izvor> izvori(Vrsta vrsta) { return registar().value(int(vrsta)); }

QString upit(Vrsta vrsta) {
    const QList<Izvor> l = izvori(vrsta);
    if (l.isEmpty())
        return QStringLiteral(
            "SELECT CAST(NULL AS INTEGER) AS Zlg_Id, CAST(NULL AS INTEGER) AS Rob_Id, "
            "CAST(NULL AS TIMESTAMP) AS Datum, CAST(0 AS DOUBLE PRECISION) AS Kolicina WHERE 1 = "
            "0");
    QStringList delovi;
    for (int i = 0; i < l.size(); ++i)
        delovi << QStringLiteral(
                      "SELECT iz%1.Zlg_Id, iz%1.Rob_Id, iz%1.Datum, iz%1.Kolicina FROM (%2) iz%1 "
                      "WHERE iz%1.Vazi_Do IS NULL OR iz%1.Vazi_Do >= :RezDanas")
                      .arg(i)
                      .arg(l[i].upit);
    return delovi.join(QStringLiteral(" UNION ALL "));
}

QVariant danas() { return QDateTime(QDate::currentDate(), QTime(0, 0)); }

}  // namespace zorel::Rezervacije
