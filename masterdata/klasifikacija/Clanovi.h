// What the classes of this topic share: parameter entries and the two error rules (a member
// that swallows its error, one that reports it; both then give the caller's default).
#pragma once
#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/RecordSet.h"

#include <QDateTime>

#include <utility>

namespace zorel::klasifikacija {

using parametri::broj;
using parametri::ceo;
using parametri::datum;
using parametri::logicki;
using parametri::tekst;

// An amount, price or quantity of the current row, unrounded; Null as 0.
inline double brojPolja(const RecordSet& rs, const char* kolona) {
    return modStandardneFunkcije::DajBrojPolja(rs.value(QLatin1String(kolona)));
}
// An id or another whole number of the current row; Null as 0.
inline int ceoPolja(const RecordSet& rs, const char* kolona) {
    return int(modStandardneFunkcije::DajBrojPolja0(rs.value(QLatin1String(kolona))));
}
// An open set with a row.
inline bool imaRedova(const RecordSet& rs) { return rs.IsOpen() && rs.RecordCount() > 0; }

// The error rules of core under this topic's names.
template <class T, class F>
T tiho(const QString& izvor, const char* clan, T podrazumevano, F&& f) {
    return modOpsti::Tiho(izvor, clan, std::move(podrazumevano), std::forward<F>(f));
}
template <class T, class F>
T prijavi(const QString& izvor, const char* clan, T podrazumevano, F&& f) {
    return modOpsti::Prijavljeno(izvor, clan, std::move(podrazumevano), std::forward<F>(f));
}

}  // namespace zorel::klasifikacija
