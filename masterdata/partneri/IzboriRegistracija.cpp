// The partner choosers offered to the earlier folders.
#include "core/Modalno.h"
#include "core/firme/UslugeFirme.h"
#include "masterdata/partneri/F_PL_Izbor.h"

namespace zorel::masterdata::partneri {

void registrujIzbore() {
    UslugeFirme::Usluge u;
    u.izaberiPravnoLice = [] {
        F_PL_Izbor f;
        Modalno::PrikaziModalno(&f);
        return UslugeFirme::Izbor{f.Pl_Id, f.Pl_Naziv};
    };
    u.izaberiPoslovnuJedinicu = [](int plId) {
        F_PL_Izbor_PJ f;
        f.Pl_Id = plId;
        Modalno::PrikaziModalno(&f);
        return UslugeFirme::Izbor{f.Pj_Id, f.Pj_Naziv};
    };
    UslugeFirme::postavi(u);
}

}  // namespace zorel::masterdata::partneri
