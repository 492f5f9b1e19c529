// What the members of the contact classes share: parameter entries and the two error rules
// (a listing member swallows its error, the others report it; both then give 0).
#pragma once
#include "core/modOpsti.h"
#include "data/RecordSet.h"

#include <exception>

namespace zorel::kontakti {

inline modOpsti::Parametar ceo(const char* ime, int v) {
    return modOpsti::NapraviParametar(QLatin1String(ime), AdoTip::adInteger, 4, v);
}
inline modOpsti::Parametar logicki(const char* ime, bool v) {
    return modOpsti::NapraviParametar(QLatin1String(ime), AdoTip::adBoolean, 1, v);
}
inline modOpsti::Parametar tekst(const char* ime, int sirina, const QString& v) {
    return modOpsti::NapraviParametar(QLatin1String(ime), AdoTip::adVarWChar, sirina, v);
}

template <class F>
void tiho(const QString& izvor, const char* clan, F&& f) {
    try {
        f();
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(izvor, QLatin1String(clan));
    }
}

template <class T, class F>
T prijavi(const QString& izvor, const char* clan, F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, izvor, QLatin1String(clan));
        return T{};
    }
}

}  // namespace zorel::kontakti
