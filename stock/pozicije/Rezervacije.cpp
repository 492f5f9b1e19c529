/*
 * Collects reservation SELECTs by kind and builds from them one UNION ALL of the lines still in
 * force. The registry holds the texts, izvori picks out one kind, upit wraps each of them with the
 * date test, and danas gives the value for the placeholder that upit leaves to its caller.
 */
#include "stock/pozicije/Rezervacije.h"

#include "core/Sat.h"
#include "data/RecordSet.h"
#include "data/Upisnik.h"

#include <QDateTime>

namespace zorel::Rezervacije {
namespace {
// By kind and name, in the order of registration: the order of the query's parts.
using Registar = Upisnik<std::pair<Vrsta, QString>, Izvor, kljuc::Tacan, nacin::PoUpisu>;
Registar& registarRezervacije() {
    static Registar r(QStringLiteral("Rezervacije"));
    return r;
}
}  // namespace

void registruj(const Izvor& izvor) {
    registarRezervacije().registruj({izvor.vrsta, izvor.naziv}, izvor);
}

void odjavi(Vrsta vrsta, const QString& naziv) { registarRezervacije().odjavi({vrsta, naziv}); }

QList<Izvor> izvori(Vrsta vrsta) {
    QList<Izvor> l;
    for (const auto& [k, i] : registarRezervacije().unosi())
        if (k.first == vrsta) l.push_back(i);
    return l;
}

QString upit(Vrsta vrsta) {
    const QList<Izvor> l = izvori(vrsta);
    if (l.isEmpty())
        return QStringLiteral(
            "SELECT CAST(NULL AS INTEGER) AS Zlg_Id, CAST(NULL AS INTEGER) AS Rob_Id, "
            "CAST(NULL AS TIMESTAMP) AS Datum, CAST(0 AS DOUBLE PRECISION) AS Kolicina WHERE 1 = "
            "0");
    QStringList delovi;
    // The source's text goes in last, so a "%1" inside it is not taken for a placeholder. With two
    // sources :RezDanas occurs twice under one name.
    for (int i = 0; i < l.size(); ++i)
        delovi << QStringLiteral(
                      "SELECT iz%1.Zlg_Id, iz%1.Rob_Id, iz%1.Datum, iz%1.Kolicina FROM (%2) iz%1 "
                      "WHERE iz%1.Vazi_Do IS NULL OR iz%1.Vazi_Do >= :RezDanas")
                      .arg(i)
                      .arg(l[i].upit);
    return delovi.join(QStringLiteral(" UNION ALL "));
}

// Midnight, not the current time: a Vazi_Do of today at 00:00 still passes the >= test all day.
QVariant danas() { return QDateTime(Sat::danas(), QTime(0, 0)); }

}  // namespace zorel::Rezervacije
