/*
 * Runs the watcher first, then takes the result from the installed handler or, without one, from
 * the form's exec; a null form or an exec that cannot be invoked gives 0.
 */
#include "core/Modalno.h"

#include <QMetaObject>
#include <utility>

namespace zorel::Modalno {
namespace {
Rukovalac rukovalac_;
Posmatrac posmatrac_;
}  // namespace

void postaviRukovaoca(Rukovalac r) { rukovalac_ = std::move(r); }

Posmatrac postaviPosmatraca(Posmatrac p) { return std::exchange(posmatrac_, std::move(p)); }

int PrikaziModalno(QObject* forma) {
    if (!forma) return 0;
    if (posmatrac_) posmatrac_(forma);
    if (rukovalac_) return rukovalac_(forma);
    int rezultat = 0;
    QMetaObject::invokeMethod(forma, "exec", Qt::DirectConnection, Q_RETURN_ARG(int, rezultat));
    return rezultat;
}

}  // namespace zorel::Modalno
