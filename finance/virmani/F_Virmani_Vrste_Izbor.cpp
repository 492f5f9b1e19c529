// F_Virmani_Vrste_Izbor: the chooser of a payment-order kind (" Izbor vrste virmana"); the
// caller reads Vv_Id (0 when nothing was chosen) and Vv_NAZIV.
#include "finance/virmani/clsVirman.h"
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Virmani_Vrste_Izbor() {
    using V = IzborOkvir::Vrsta;
    return {.ime = QStringLiteral("F_Virmani_Vrste_Izbor"),
            .naslov = QStringLiteral(" Izbor vrste virmana"),
            .kolone = {{QStringLiteral("Vv_NAZIV"), QStringLiteral("Naziv"), 3500},
                       {QStringLiteral("Vn_Naziv"), QStringLiteral("Naziv"), 2500}},
            .poljePretrage = QStringLiteral("Vv_NAZIV"),
            .velicina = {560, 400},
            .lista =
                [](IzborOkvir&) {
                    clsVirman c;
                    c.IzlistajVrste();
                    return c.rsLista;
                },
            .rezultati = {{"Vv_Id", V::Ceo}, {"Vv_NAZIV"}},
            .odmah = true};
}

}  // namespace zorel
