// The error handling of a business class's members, in one place: a member whose errors are
// ignored returns its default (ZanemariGresku), one whose errors are reported shows the report
// first (PrijaviGresku); a read member whose errors are ignored leaves its set without rows.
#pragma once
#include "core/modOpsti.h"
#include "data/RecordSet.h"

#include <exception>
#include <utility>

namespace zorel::modOpsti {

template <class R, class F>
R Tiho(const QString& izvor, const QString& clan, R podrazumevano, F&& poziv) {
    try {
        return poziv();
    } catch (const std::exception&) {
        ZanemariGresku(izvor, clan);
        return podrazumevano;
    }
}
template <class R, class F>
R Tiho(const QString& izvor, const char* clan, R podrazumevano, F&& poziv) {
    return Tiho(izvor, QString(QLatin1String(clan)), std::move(podrazumevano),
                std::forward<F>(poziv));
}

template <class R, class F>
R Prijavljeno(const QString& izvor, const QString& clan, R podrazumevano, F&& poziv) {
    try {
        return poziv();
    } catch (const std::exception& e) {
        PrijaviGresku(e, izvor, clan);
        return podrazumevano;
    }
}
template <class R, class F>
R Prijavljeno(const QString& izvor, const char* clan, R podrazumevano, F&& poziv) {
    return Prijavljeno(izvor, QString(QLatin1String(clan)), std::move(podrazumevano),
                       std::forward<F>(poziv));
}

// `rs` gets the call's rows; after an error, or when the call gives no open set, `prazan()`.
template <class F>
void CitajTiho(const QString& izvor, const char* clan, RecordSet& rs, RecordSet (*prazan)(),
               F&& poziv) {
    try {
        rs = poziv();
    } catch (const std::exception&) {
        ZanemariGresku(izvor, QLatin1String(clan));
        rs = RecordSet();
    }
    if (!rs.IsOpen()) rs = prazan();
}

}  // namespace zorel::modOpsti
