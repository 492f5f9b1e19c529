// Supplies this topic's forms to the dispatcher.
#include "ui/admin/racunari/Registracija.h"

#include "core/Modalno.h"
#include "core/UdaljenaBaza.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "ui/admin/racunari/F_Racunari_Izbor.h"
#include "ui/admin/racunari/F_Racunari_Lista.h"

namespace zorel::ui::admin::racunari {

// Hands modBaza a function that shows the chooser modally and returns the connection string and
// name of the chosen computer. It captures nothing, so it can be called at any later time.
void PoveziIzborLokacije() {
    modBaza::postaviIzborLokacije([]() -> std::optional<modBaza::IzabranaLokacija> {
        IzborOkvir izbor(F_Racunari_Izbor());
        Modalno::PrikaziModalno(&izbor);
        // Covers both a chooser closed without a choice and a computer stored without a connection
        // string: either way there is no site to open.
        if (izbor.property("Rac_ConnectionString").toString().isEmpty()) return std::nullopt;
        return modBaza::IzabranaLokacija{izbor.property("Rac_ConnectionString").toString(),
                                         izbor.property("Rac_NAZIV").toString()};
    });
}

void Registruj() {
    modMetod::registruj(QStringLiteral("F_Racunari_Lista"),
                        {[] { return new F_Racunari_Lista; }, {QStringLiteral("Show")}});
    // Later subsystems (distributed processing, transfers) show the chooser by name.
    IzborOkvir::registruj(F_Racunari_Izbor);
    PoveziIzborLokacije();
}

}  // namespace zorel::ui::admin::racunari
