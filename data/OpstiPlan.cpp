#include "data/OpstiPlan.h"

#include "data/Dijalekt.h"
#include "data/RecordSet.h"

#include <exception>

namespace zorel::Sql {

namespace {

RecordSet sPlanom(const QSqlDatabase& db, const QString& sql, const Vezivanja& v,
                  const QString& plan) {
    if (Dijalekt::motor(db) != Dijalekt::Motor::PostgreSQL) return upit(db, sql, v);
    // In a transaction the setting and its reset go with the read and the statement after it.
    posalji(db, QStringLiteral("SET plan_cache_mode = ") + plan, {});
    try {
        RecordSet rs = upit(db, sql, v);
        posalji(db, QStringLiteral("RESET plan_cache_mode"), {});
        return rs;
    } catch (const std::exception&) {
        // In an aborted transaction the setting goes back with the rollback.
        try {
            izvrsi(db, QStringLiteral("RESET plan_cache_mode"));
        } catch (const std::exception&) {
        }
        throw;
    }
}

}  // namespace

RecordSet upitOpstimPlanom(const QSqlDatabase& db, const QString& sql, const Vezivanja& v) {
    return sPlanom(db, sql, v, QStringLiteral("force_generic_plan"));
}

RecordSet upitPosebnimPlanom(const QSqlDatabase& db, const QString& sql, const Vezivanja& v) {
    return sPlanom(db, sql, v, QStringLiteral("force_custom_plan"));
}

}  // namespace zorel::Sql
