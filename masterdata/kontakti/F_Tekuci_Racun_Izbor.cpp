/*
 * Describes the account chooser for the generic IzborOkvir window and runs it modally. opis binds
 * the owner into the list callback at once, for callers that know it; opisPoImenu starts from the
 * same description but takes the owner from the window's properties.
 */
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"

#include "core/Modalno.h"
#include "masterdata/kontakti/clsTekuciRacun.h"

namespace zorel {

IzborOkvir::Opis F_Tekuci_Racun_Izbor::opis(const Ulaz& u) {
    return {.ime = QStringLiteral("F_Tekuci_Racun_Izbor"),
            // The caller's caption, else the chooser's own.
            .naslov = u.strNaslov.isEmpty() ? QStringLiteral(" Izbor tekuceg racuna") : u.strNaslov,
            .kolone = {{QStringLiteral("Banka"), QStringLiteral("Banka"), 3000},
                       {QStringLiteral("Tr_Broj"), QStringLiteral("Broj ra~una"), 2700}},
            .poljePretrage = QStringLiteral("Tr_Broj"),
            .lista =
                [pl = u.Pl_Id, fl = u.Fl_Id](IzborOkvir&) {
                    // The lambda holds copies of both ids, so it stays valid after the Ulaz it was
                    // made from is gone.
                    clsTekuciRacun r;
                    r.Izlistaj(pl, fl);
                    return r.rsLista;
                },
            .rezultati = {{"Tr_Id", IzborOkvir::Vrsta::Ceo}, {"Tr_Broj"}, {"Banka"}},
            .odmah = true};
}

IzborOkvir::Opis F_Tekuci_Racun_Izbor::opisPoImenu() {
    IzborOkvir::Opis o = opis({});
    o.ulazi = {{"Pl_Id", IzborOkvir::Vrsta::Ceo}, {"Fl_Id", IzborOkvir::Vrsta::Ceo}};
    o.lista = [](IzborOkvir& f) {
        clsTekuciRacun r;
        // A property that is not set reads as 0, like an Ulaz field left at its default.
        r.Izlistaj(f.property("Pl_Id").toInt(), f.property("Fl_Id").toInt());
        return r.rsLista;
    };
    o.odmah = false;  // read when shown, after the caller's inputs
    return o;
}

F_Tekuci_Racun_Izbor::Rezultat F_Tekuci_Racun_Izbor::Izaberi(const Ulaz& u) {
    IzborOkvir f(opis(u));
    Modalno::PrikaziModalno(&f);
    return {f.property("Tr_Id").toInt(), f.property("Tr_Broj").toString(),
            f.property("Banka").toString()};
}

}  // namespace zorel
