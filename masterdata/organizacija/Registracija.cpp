// Organisational units, warehouses, equipment and building objects: schema, procedures and
// forms by name.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "masterdata/organizacija/F_Magacin_Izbor.h"
#include "masterdata/organizacija/F_OJ_Det.h"
#include "masterdata/organizacija/F_OJ_Izbor.h"
#include "masterdata/organizacija/F_Oj_List.h"
#include "masterdata/organizacija/F_Toj_Izbor.h"
#include "masterdata/organizacija/clsMagacin.h"
#include "masterdata/organizacija/clsOprema.h"

namespace zorel::masterdata::organizacija {

void registrujProcedure();

namespace {
template <class F>
void formaOrganizacijaRegistracija(const char* ime) {
    modMetod::registruj(QLatin1String(ime), {[] { return new F; }, {QStringLiteral("Show")}});
}
}  // namespace

void Registruj() {
    sifarnici::registruj(zorel::organizacija::Magacini());
    Shema::registruj({QStringLiteral("masterdata.organizacija"),
                      35,
                      QStringLiteral(":/masterdata/organizacija/schema.sql"),
                      {}});
    // After the partners' procedures: the unit list here carries the tree's columns.
    registrujProcedure();
    sifarnici::registruj(zorel::organizacija::Oprema());
    formaOrganizacijaRegistracija<F_Oj_List>("F_Oj_List");
    formaOrganizacijaRegistracija<F_OJ_Det>("F_OJ_Det");
    formaOrganizacijaRegistracija<F_OJ_Izbor>("F_OJ_Izbor");
    IzborOkvir::registruj(&F_Toj_Izbor::opis, {QStringLiteral("Show")});
    IzborOkvir::registruj(F_Magacin_Izbor, {QStringLiteral("Show")});
}

}  // namespace zorel::masterdata::organizacija
