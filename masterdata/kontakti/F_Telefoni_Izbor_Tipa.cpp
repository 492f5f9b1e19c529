#include "masterdata/kontakti/F_Telefoni_Izbor_Tipa.h"

#include "core/Modalno.h"
#include "masterdata/kontakti/clsTelefoni.h"

namespace zorel {

IzborOkvir::Opis F_Telefoni_Izbor_Tipa::opis() {
    return {.ime = QStringLiteral("F_Telefoni_Izbor_Tipa"),
            .naslov = QStringLiteral(" Izbor tipa telefona"),
            .kolone = {{QStringLiteral("TT_NAZIV"), QStringLiteral("Naziv "), 4500}},
            .poljePretrage = QStringLiteral("Tt_NAZIV"),
            .lista =
                [](IzborOkvir&) {
                    clsTelefoni t;
                    t.IzlistajTipove();
                    return t.rsTipovi;
                },
            .preset = QStringLiteral("Tt_NAZIV > '\r'"),
            .rezultati = {{"Tt_Id", IzborOkvir::Vrsta::Ceo}, {"Tt_NAZIV"}},
            .odmah = true};
}

F_Telefoni_Izbor_Tipa::Rezultat F_Telefoni_Izbor_Tipa::Izaberi() {
    IzborOkvir f(opis());
    Modalno::PrikaziModalno(&f);
    return {f.property("Tt_Id").toInt(), f.property("Tt_NAZIV").toString()};
}

}  // namespace zorel
