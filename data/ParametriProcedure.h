// Bound values of a procedure's SQL from its parameters, by name ("KomId" for "@KomId"): the
// procedures of the document folders read their parameters through these.
#pragma once
#include "data/KatalogProcedura.h"
#include "data/Sql.h"

namespace zorel::ParametriProcedure {

inline Sql::Vez ceo(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pInt(QLatin1String(ime))};
}
// An id as stored: Null below 1.
inline Sql::Vez id(const PozivProcedure& p, const char* ime) {
    const int v = p.pInt(QLatin1String(ime));
    return {QLatin1String(ime), v > 0 ? QVariant(v) : QVariant()};
}
inline Sql::Vez broj(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pDouble(QLatin1String(ime))};
}
// A text cut to its column's width.
inline Sql::Vez tekst(const PozivProcedure& p, const char* ime, int sirina) {
    return {QLatin1String(ime), p.pText(QLatin1String(ime)).left(sirina)};
}
// A date; Null when empty or the zero date.
inline Sql::Vez datum(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pNull(QLatin1String(ime))};
}
// A truth value as the tables hold it (-1 / 0).
inline Sql::Vez logicki(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.p(QLatin1String(ime)).toBool() ? -1 : 0};
}

// The texts of a parameter joined by commas, each bound as its own value: "(:Ime0, :Ime1, ...)"
// for an IN, "(NULL)" when there are none.
inline QString listaTekstova(const PozivProcedure& p, const char* ime, Sql::Vezivanja& v) {
    QStringList imena;
    for (const QString& t : p.pText(QLatin1String(ime)).split(u',', Qt::SkipEmptyParts)) {
        imena << QLatin1String(ime) + QString::number(imena.size());
        v.push_back({imena.back(), t.trimmed()});
    }
    return imena.isEmpty() ? QStringLiteral("(NULL)")
                           : QStringLiteral("(:") + imena.join(QStringLiteral(", :")) + u')';
}

}  // namespace zorel::ParametriProcedure
