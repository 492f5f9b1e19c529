// What the invoice layouts' formulas share: values by name as numbers, the zero test of
// amounts and the test of a row against a VAT slot.
#pragma once
#include "core/modStandardneFunkcije.h"
#include "ui/report/Izvestaj.h"

#include <cmath>
#include <functional>

namespace zorel::stampaIR::formule {

inline double broj(const report::Kontekst& k, const QString& ime) {
    return modStandardneFunkcije::DajBrojPolja(k.vrednost(ime));
}
inline double broj(const report::Kontekst& k, const char* ime) {
    return broj(k, QString::fromLatin1(ime));
}
inline bool nula(double x) { return std::fabs(x) < 0.005; }
// A slot of rate 0 holds no rate: nothing matches it.
inline bool naStopi(const report::Kontekst& k, double stopa) {
    return stopa > 0.005 && std::fabs(broj(k, "Stopa") - stopa) < 0.005;
}
// A number formula by name.
inline void dodaj(report::Izvestaj& r, const char* ime,
                  std::function<double(const report::Kontekst&)> fn) {
    r.formula(QString::fromLatin1(ime),
              [fn = std::move(fn)](const report::Kontekst& k) -> QVariant { return fn(k); });
}

}  // namespace zorel::stampaIR::formule
