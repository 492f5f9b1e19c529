// Stock locations, warehouses within a location, the location register and the stock helpers:
// schema, procedures and forms by name.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "stock/lokacije/F_Lozinka_Odrzavanja.h"
#include "stock/lokacije/F_ZLG_Det.h"
#include "stock/lokacije/F_ZLG_List.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/modLager.h"

namespace zorel::stock::lokacije {

namespace {
template <class F>
void formaLokacijeRegistracija(const char* ime) {
    modMetod::registruj(QLatin1String(ime), {[] { return new F; }, {QStringLiteral("Show")}});
}
}  // namespace

void Registruj() {
    Shema::registruj(
        {QStringLiteral("stock.lokacije"), 41, QStringLiteral(":/stock/lokacije/schema.sql"), {}});
    modLager::registrujProcedure();
    formaLokacijeRegistracija<F_ZLG_List>("F_ZLG_List");
    formaLokacijeRegistracija<F_ZLG_Det>("F_ZLG_Det");
    formaLokacijeRegistracija<F_Zlg_Izbor>("F_Zlg_Izbor");
    formaLokacijeRegistracija<F_Lozinka_Odrzavanja>(modLager::kFormaKoda);
}

}  // namespace zorel::stock::lokacije
