// Tax rates, article types, units of measure and article groups: schema, procedures, the three
// code lists and the forms.
#include "core/modMetod.h"
#include "data/Dijalekt.h"
#include "data/Shema.h"
#include "masterdata/klasifikacija/F_Grp_Det.h"
#include "masterdata/klasifikacija/F_Grp_Izbor.h"
#include "masterdata/klasifikacija/F_Grp_List.h"
#include "masterdata/klasifikacija/F_Porez_Izbor.h"
#include "masterdata/klasifikacija/F_Tip_Robe_Det.h"
#include "masterdata/klasifikacija/Sifarnici.h"

namespace zorel::masterdata::klasifikacija {

void registrujProcedure();

namespace {

template <class F>
void forma(const char* ime) {
    modMetod::registruj(QLatin1String(ime), {[] { return new F; }, {QStringLiteral("Show")}});
}

}  // namespace

void Registruj() {
    Shema::registruj(
        {QStringLiteral("masterdata.klasifikacija"), 37,
         QStringLiteral(":/masterdata/klasifikacija/schema.sql"),
         [](const QSqlDatabase& db, int verzija) {
             // The fixed rows are seeded with their ids.
             if (verzija != 1) return;
             Dijalekt::uskladiIdentitet(db, QStringLiteral("Porezi"), QStringLiteral("Por_Id"));
             Dijalekt::uskladiIdentitet(db, QStringLiteral("Tipovi_Roba"), QStringLiteral("Tr_Id"));
             Dijalekt::uskladiIdentitet(db, QStringLiteral("Jedinice_Mere"),
                                        QStringLiteral("Jm_Id"));
         }});
    registrujProcedure();
    sifarnici::registruj(zorel::klasifikacija::TipoviRoba());
    sifarnici::registruj(zorel::klasifikacija::JediniceMere());
    sifarnici::registruj(zorel::klasifikacija::Porezi());
    // The type dialog and register propose the code of a new type.
    forma<F_Tip_Robe_Det>("F_Tip_Robe_Det");
    forma<F_Tip_Robe_List>("F_Tip_Robe_List");
    IzborOkvir::registruj(F_Porez_Izbor, {QStringLiteral("Show")});
    forma<F_Grp_List>("F_Grp_List");
    forma<F_Grp_Det>("F_Grp_Det");
    forma<F_Grp_Izbor>("F_Grp_Izbor");
}

}  // namespace zorel::masterdata::klasifikacija
