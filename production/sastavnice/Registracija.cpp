// The bills-of-materials screens by name, and the cost price the offers' lines take.
#include "core/modMetod.h"
#include "production/sastavnice/F_Sastavnica_Det.h"
#include "production/sastavnice/F_Sastavnica_Lista.h"
#include "production/sastavnice/clsSastavnica.h"
#include "sales/ponude/CenaKostanja.h"

namespace zorel::production::sastavnice {

namespace {
template <class F>
void formaSastavniceRegistracija(const char* ime) {
    modMetod::registruj(QLatin1String(ime), {[] { return new F; }, {QStringLiteral("Show")}});
}
}  // namespace

void registrujForme() {
    formaSastavniceRegistracija<F_Sastavnica_Lista>("F_Sastavnica_Lista");
    formaSastavniceRegistracija<F_Sastavnica_Det>("F_Sastavnica_Det");
    ponude::postaviCenuKostanja([](int robId, double kolicina) {
        return clsSastavnica().DajCenuKostanja(robId, kolicina);
    });
}

}  // namespace zorel::production::sastavnice
