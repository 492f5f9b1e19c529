// The partner choosers offered to the earlier folders, and the partner card by name.
#include "core/Modalno.h"
#include "core/firme/UslugeFirme.h"
#include "core/modMetod.h"
#include "masterdata/partneri/F_PL_Det.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "masterdata/partneri/F_PL_Izbor_PodVrste.h"
#include "masterdata/partneri/F_PL_Izbor_TR.h"
#include "masterdata/partneri/F_PL_Izbor_Vrste.h"

namespace zorel::masterdata::partneri {

void registrujProcedurePrenosa();

void registrujIzbore() {
    UslugeFirme::Usluge u;
    u.izaberiPravnoLice = [] {
        const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi();
        return UslugeFirme::Izbor{r.Pl_Id, r.Pl_Naziv};
    };
    u.izaberiPoslovnuJedinicu = [](int plId) {
        IzborOkvir f(F_PL_Izbor_PJ());
        f.setProperty("Pl_Id", plId);
        Modalno::PrikaziModalno(&f);
        return UslugeFirme::Izbor{f.property("Pj_Id").toInt(), f.property("Pj_Naziv").toString()};
    };
    UslugeFirme::postavi(u);
    registrujProcedurePrenosa();
    IzborOkvir::registruj(F_PL_Izbor_PJ, {QStringLiteral("Show")});
    IzborOkvir::registruj(F_PL_Izbor_Vrste, {QStringLiteral("Show")});
    IzborOkvir::registruj(F_PL_Izbor_PodVrste, {QStringLiteral("Show")});
    // The reference fields of other folders open the partner choosers by name.
    modMetod::registruj(QStringLiteral("F_PL_Izbor"),
                        {[] { return new F_PL_Izbor; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_PL_Izbor_TR"),
                        {[] { return new F_PL_Izbor_TR; }, {QStringLiteral("Show")}});
    // The choosers open the partner card by name.
    modMetod::registruj(QStringLiteral("F_PL_Det"),
                        {[] { return new F_PL_Det; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::masterdata::partneri
