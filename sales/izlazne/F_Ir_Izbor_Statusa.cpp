#include "sales/izlazne/F_Ir_Izbor_Statusa.h"

#include "masterdata/placanja/clsStatusRacuna.h"

namespace zorel {

IzborOkvir::Opis F_Ir_Izbor_Statusa() {
    using V = IzborOkvir::Vrsta;
    return {.ime = QStringLiteral("F_Ir_Izbor_Statusa"),
            .naslov = QStringLiteral(" Izbor statusa racuna"),
            .kolone = {{QStringLiteral("Sr_NAZIV"), QStringLiteral("Naziv"), 3500},
                       {QStringLiteral("Sr_Oznaka"), QStringLiteral("Oznaka"), 1000}},
            .poljePretrage = QStringLiteral("Sr_NAZIV"),
            .lista =
                [](IzborOkvir&) {
                    clsStatusRacuna s;
                    s.Izlistaj();
                    return s.rsLista;
                },
            .rezultati = {{"Sr_Id", V::Ceo}, {"Sr_NAZIV"}},
            .odmah = true};
}

}  // namespace zorel
