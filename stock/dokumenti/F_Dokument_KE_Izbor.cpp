#include "stock/dokumenti/F_Dokument_KE_Izbor.h"

#include "stock/dokumenti/clsDokument.h"

namespace zorel {

IzborOkvir::Opis F_Dokument_KE_Izbor() {
    return {.ime = QStringLiteral("F_Dokument_KE_Izbor"),
            .naslov = QStringLiteral("  Izbor knjiznih elemenata"),
            .kolone = {{QStringLiteral("Ke_Opis"), QStringLiteral("Naziv"), 4800}},
            .poljePretrage = QStringLiteral("Ke_Opis"),
            .sort = QStringLiteral("Ke_Opis"),
            .lista =
                [](IzborOkvir& f) {
                    clsDokument c;
                    c.IzlistajKnjizneElemente(f.property("Dok_Id").toInt());
                    return c.rsLista;
                },
            .rezultati = {{"Ke_Id", IzborOkvir::Vrsta::Ceo}, {"Ke_Naziv"}, {"Ke_Opis"}}};
}

}  // namespace zorel
