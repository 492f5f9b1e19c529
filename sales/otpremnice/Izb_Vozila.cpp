/*
 * Declares a one-column chooser whose list, result and extra button are data and lambdas that the
 * chooser frame runs. The caller's input properties lngPlId and intVrsta are read when the list is
 * loaded, so they must be set before that.
 */
#include "sales/otpremnice/Izb_Vozila.h"

#include "core/modStandardneFunkcije.h"
#include "sales/otpremnice/clsOtpremnica.h"

#include "data/Tekst.h"

namespace zorel {

IzborOkvir::Opis Izb_Vozila() {
    using V = IzborOkvir::Vrsta;
    return {.ime = s("Izb_Vozila"),
            .naslov = s(" Izbor oznake vozila"),
            .kolone = {{s("Naziv"), s("Naziv"), 4000}},
            .poljePretrage = s("Naziv"),
            .sort = s("Naziv"),
            .lista =
                [](IzborOkvir& f) {
                    clsOtpremnica o;
                    const int plId = f.property("lngPlId").toInt();
                    // Only 2 lists places of delivery; any other value, also a property never set
                    // (toInt gives 0), lists vehicles.
                    if (f.property("intVrsta").toInt() == 2)
                        o.IzlistajMestaIsporuke(plId);
                    else
                        o.IzlistajVozila(plId);
                    // Both calls leave their rows in the same record set, so one return serves
                    // either list.
                    return o.rsZlista;
                },
            .rezultati = {{"strNaziv", V::Tekst, "Naziv"}},
            .ulazi = {{"lngPlId", V::Ceo, nullptr, false}, {"intVrsta", V::Ceo, nullptr, false}},
            .dugmad = {{"cmdPonistiVozilo", s("Reg. oznaka neaktivna"),
                        [](IzborOkvir& f) {
                            const RecordSet red = f.tekuci();
                            // With an empty list there is no row to take the name from, so the
                            // button does nothing; the list is read again only when the update
                            // reports success.
                            if (!red.IsOpen() || red.Eof()) return;
                            if (clsOtpremnica().PonistiVozilo(
                                    modStandardneFunkcije::DajTekstPolja(red.value(s("Naziv")))))
                                f.Osvezi();
                        }}},
            .svakiPut = true};
}

}  // namespace zorel
