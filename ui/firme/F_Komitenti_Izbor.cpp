#include "ui/firme/F_Komitenti_Izbor.h"

#include "core/firme/UslugeFirme.h"
#include "core/firme/clsKomitent.h"

namespace zorel {

IzborOkvir::Opis F_Komitenti_Izbor() {
    return {.ime = QStringLiteral("F_Komitenti_Izbor"),
            .naslov = QStringLiteral(" Izbor komitenta"),
            .kolone = {{QStringLiteral("KOM_NAZIV"), QStringLiteral("Naziv komitenta"), 5700}},
            .poljePretrage = QStringLiteral("Kom_NAZIV"),
            .sort = QStringLiteral("Kom_Naziv"),
            .lista =
                [](IzborOkvir&) {
                    clsKomitent komitent;
                    komitent.Izbor();
                    return komitent.rsLista;
                },
            .rezultati = {{"Kom_Id", IzborOkvir::Vrsta::Ceo}, {"Kom_NAZIV"}},
            .dugmad = {{"Command1", QStringLiteral("Unos novog komitenta"),
                        [](IzborOkvir& f) {
                            UslugeFirme::PrikaziKomitenta(2, 0);
                            f.Osvezi();
                        }}},
            .pritisnuto = "blnIzbor",
            .odmah = true};
}

}  // namespace zorel
