// What the members of the contact classes share: parameter entries and the two error rules
// (a listing member swallows its error, the others report it; both then give 0).
#pragma once
#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modOpsti.h"
#include "data/RecordSet.h"

#include <utility>

namespace zorel::kontakti {

using parametri::ceo;
using parametri::logicki;
using parametri::tekst;

// The error rules of core under this topic's names.
template <class F>
void tiho(const QString& izvor, const char* clan, F&& f) {
    modOpsti::Tiho(izvor, clan, false, [&] {
        f();
        return true;
    });
}
template <class T, class F>
T prijavi(const QString& izvor, const char* clan, F&& f) {
    return modOpsti::Prijavljeno(izvor, clan, T{}, std::forward<F>(f));
}

}  // namespace zorel::kontakti
