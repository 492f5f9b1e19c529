/*
 * Describes the tax-rate chooser as data and lambdas; the list is read when lista is called, not
 * when the description is built.
 */
#include "masterdata/klasifikacija/F_Porez_Izbor.h"

#include "masterdata/klasifikacija/Sifarnici.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "masterdata/sifarnici/F_Sifarnik_Det.h"

namespace zorel {

IzborOkvir::Opis F_Porez_Izbor() {
    using V = IzborOkvir::Vrsta;
    return {.ime = QStringLiteral("F_Porez_Izbor"),
            .naslov = QStringLiteral(" Izbor poreza"),
            .kolone = {{QStringLiteral("Por_Opis"), QStringLiteral("Naziv poreza"), 3900},
                       {QStringLiteral("Por_Stopa"), QStringLiteral("Stopa"), 1200}},
            .poljePretrage = QStringLiteral("Por_Opis"),
            .lista =
                [](IzborOkvir&) {
                    // Each reading uses a new object, so a refresh does not depend on rows read
                    // earlier.
                    clsPorez c;
                    c.NapuniListu();
                    return c.rsLista;
                },
            .rezultati = {{"Por_Id", V::Ceo}, {"Por_Opis"}, {"Por_Stopa", V::Broj, nullptr, false}},
            .dugmad = {{"Command1", QStringLiteral("Unos novog poreza"), [](IzborOkvir& f) {
                            // Mode 2 with id 0 is an add; no result is looked at, so the list is
                            // refreshed even after a cancelled add.
                            F_Sifarnik_Det::Prikazi(klasifikacija::Porezi(), 2, 0, &f);
                            f.Osvezi();
                        }}}};
}

}  // namespace zorel
