/*
 * Builds SQL text and runs nothing: spisak gives the column list for a source's SELECT, and unija
 * joins the finished SELECTs, with praznaOsnova as the typed branch that yields no rows.
 */
#include "data/UnijaPogleda.h"

#include <QStringList>

namespace zorel::UnijaPogleda {

QString praznaOsnova(Dijalekt::Motor m, std::span<const Kolona> kolone) {
    QStringList d;
    for (const Kolona& k : kolone)
        d << QStringLiteral("CAST(NULL AS %1) AS %2")
                 .arg(Dijalekt::ddl(m, QLatin1String(k.tip)), QLatin1String(k.ime));
    return QStringLiteral("SELECT ") + d.join(QStringLiteral(", ")) +
           QStringLiteral(" WHERE 1 = 0");
}

QString unija(Dijalekt::Motor m, std::span<const Kolona> kolone, const QStringList& izvori) {
    if (m == Dijalekt::Motor::PostgreSQL && !izvori.isEmpty())
        return izvori.join(QStringLiteral(" UNION ALL "));
    // PostgreSQL comes here only without sources, so the view still has a valid SELECT; on SQLite
    // sources A and B give the empty branch, A and B in that order.
    QStringList d{praznaOsnova(m, kolone)};
    d += izvori;
    return d.join(QStringLiteral(" UNION ALL "));
}

QString spisak(Dijalekt::Motor m, std::span<const Kolona> kolone) {
    QStringList d;
    for (const Kolona& k : kolone)
        d << (m == Dijalekt::Motor::PostgreSQL
                  ? QStringLiteral("CAST(%1 AS %2) AS %1")
                        .arg(QLatin1String(k.ime), Dijalekt::ddl(m, QLatin1String(k.tip)))
                  : QString(QLatin1String(k.ime)));
    return d.join(QStringLiteral(", "));
}

}  // namespace zorel::UnijaPogleda
