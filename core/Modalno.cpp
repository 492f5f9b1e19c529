#include "core/Modalno.h"

#include <QMetaObject>

namespace zorel::Modalno {
namespace {
Rukovalac rukovalac_;
}  // namespace

void postaviRukovaoca(Rukovalac r) { rukovalac_ = std::move(r); }

int PrikaziModalno(QObject* forma) {
    if (!forma) return 0;
    if (rukovalac_) return rukovalac_(forma);
    int rezultat = 0;
    QMetaObject::invokeMethod(forma, "exec", Qt::DirectConnection, Q_RETURN_ARG(int, rezultat));
    return rezultat;
}

}  // namespace zorel::Modalno
