// What the classes of this topic share: parameter entries and the two error rules (a member
// that swallows its error, one that reports it; both then give the caller's default).
#pragma once
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/RecordSet.h"

#include <QDateTime>

#include <exception>

namespace zorel::klasifikacija {

inline modOpsti::Parametar ceo(const char* ime, int v) {
    return modOpsti::NapraviParametar(QLatin1String(ime), AdoTip::adInteger, 4, v);
}
inline modOpsti::Parametar broj(const char* ime, double v) {
    return modOpsti::NapraviParametar(QLatin1String(ime), AdoTip::adDouble, 8, v);
}
inline modOpsti::Parametar logicki(const char* ime, bool v) {
    return modOpsti::NapraviParametar(QLatin1String(ime), AdoTip::adBoolean, 1, v);
}
// A text cut to the column's width, as the parameter would.
inline modOpsti::Parametar tekst(const char* ime, int sirina, const QString& v) {
    return modOpsti::NapraviParametar(QLatin1String(ime), AdoTip::adVarWChar, sirina,
                                      v.left(sirina));
}

// A date; an invalid one goes as Null.
inline modOpsti::Parametar datum(const char* ime, const QDateTime& v) {
    return modOpsti::NapraviParametar(QLatin1String(ime), AdoTip::adDate, 8,
                                      v.isValid() ? QVariant(v) : QVariant());
}

// A number or id of the current row; Null as 0.
inline double brojPolja(const RecordSet& rs, const char* kolona) {
    return modStandardneFunkcije::DajBrojPolja0(rs.value(QLatin1String(kolona)));
}
inline int ceoPolja(const RecordSet& rs, const char* kolona) { return int(brojPolja(rs, kolona)); }
// An open set with a row.
inline bool imaRedova(const RecordSet& rs) { return rs.IsOpen() && rs.RecordCount() > 0; }

template <class T, class F>
T tiho(const QString& izvor, const char* clan, T podrazumevano, F&& f) {
    try {
        return f();
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(izvor, QLatin1String(clan));
        return podrazumevano;
    }
}

template <class T, class F>
T prijavi(const QString& izvor, const char* clan, T podrazumevano, F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, izvor, QLatin1String(clan));
        return podrazumevano;
    }
}

}  // namespace zorel::klasifikacija
