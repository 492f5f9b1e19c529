// How the ledger's business classes end a member that fails: silently (lists, views, deletes:
// the silent error hook) or reported (adds and changes: the error report), with the class's
// source label and the member's name; the member then gives its failure value.
#pragma once
#include "core/modOpsti.h"

#include <exception>

namespace zorel::GreskeKlase {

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

}  // namespace zorel::GreskeKlase
