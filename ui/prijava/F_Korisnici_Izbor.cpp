/*
 * Describes the user chooser for IzborOkvir: a searchable one-column list of user names, filled by
 * a query when the frame asks for it.
 */
#include "ui/prijava/F_Korisnici_Izbor.h"

#include "core/prijava/clsKorisnik_BUS.h"

namespace zorel {

IzborOkvir::Opis F_Korisnici_Izbor() {
    using V = IzborOkvir::Vrsta;
    return {.ime = QStringLiteral("F_Korisnici_Izbor"),
            .naslov = QStringLiteral(" Izbor korisnika"),
            .kolone = {{QStringLiteral("Kor_Korisnicko_Ime"), QStringLiteral("Naziv"), 3900}},
            .poljePretrage = QStringLiteral("Kor_Korisnicko_Ime"),
            .velicina = {300, 320},
            .lista =
                [](IzborOkvir&) {
                    // The list is returned by value because korisnik ends with this lambda. The
                    // result names below are the properties frmPrijava reads, so both must change
                    // together.
                    clsKorisnik_BUS korisnik;
                    korisnik.IzborKorisnika();
                    return korisnik.rsLista;
                },
            .rezultati = {{"Kor_Id", V::Ceo},
                          {"Kor_Korisnicko_Ime"},
                          {"blnImaLozinku", V::Logicko, "Kor_Ima_Lozinku"}},
            .odmah = true};
}

}  // namespace zorel
