#include "stock/dokumenti/F_Dokument_Izbor.h"

#include "stock/dokumenti/clsDokument.h"

namespace zorel {

IzborOkvir::Opis F_Dokument_Izbor() {
    return {.ime = QStringLiteral("F_Dokument_Izbor"),
            .naslov = QStringLiteral("  Izbor dokumenata"),
            .kolone = {{QStringLiteral("Dok_Sifra"), QStringLiteral("[ifra"), 900},
                       {QStringLiteral("Dok_Naziv"), QStringLiteral("Naziv"), 3600},
                       {QStringLiteral("Dok_Oznaka"), QStringLiteral("Oznaka"), 1200}},
            .poljePretrage = QStringLiteral("Dok_Naziv"),
            .lista =
                [](IzborOkvir&) {
                    clsDokument c;
                    c.Izlistaj();
                    return c.rsLista;
                },
            .rezultati = {{"Dok_Id", IzborOkvir::Vrsta::Ceo}, {"Dok_Oznaka"}, {"Dok_Naziv"}},
            .odmah = true};
}

}  // namespace zorel
