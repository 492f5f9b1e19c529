// Natural persons: schema, procedures, the person choosers and the person card.
#include "core/firme/UslugeFirme.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "masterdata/osobe/F_FL_Izbor.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "masterdata/osobe/F_PLFL_Izbor_TR.h"

namespace zorel::masterdata::osobe {

// Declared by hand, so a change in the parameter list of either function shows up only when
// linking.
void registrujProcedure();
void registrujKarticu();

void Registruj() {
    Shema::registruj({QStringLiteral("masterdata.osobe"),
                      36,
                      QStringLiteral(":/masterdata/osobe/schema.sql"),
                      {}});
    registrujProcedure();

    UslugeFirme::Usluge u;
    // Core code gets the chooser as a callback and so can ask for a person without depending on
    // this module; only the id and the name go back.
    u.izaberiFizickoLice = [] {
        const F_FL_Izbor::Rezultat r = F_FL_Izbor::Izaberi();
        return UslugeFirme::Izbor{r.Fl_Id, r.Fl_Naziv};
    };
    UslugeFirme::postavi(u);
    IzborOkvir::registruj(&F_FL_Izbor::opis, {QStringLiteral("Show")});
    // The chooser is registered as a factory under its name, so a new window is made when the
    // factory runs, not here.
    modMetod::registruj(QStringLiteral("F_PLFL_Izbor"),
                        {[] { return new F_PLFL_Izbor; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_PLFL_Izbor_TR"),
                        {[] { return new F_PLFL_Izbor_TR; }, {QStringLiteral("Show")}});
    registrujKarticu();
}

}  // namespace zorel::masterdata::osobe
