/*
 * Keeps one set of payment callbacks for the whole program and forwards the invoice screens'
 * questions to it. Each query tests its own callback first, so an unset one yields the neutral
 * answer instead of a std::function exception. The rest describes documents as payment-link
 * targets by table and column names.
 */
#include "sales/izlazne/RegistracijaUplata.h"

#include "data/DatumPolja.h"
#include "masterdata/placanja/CiljeviUplata.h"

namespace zorel::sales::izlazne {
namespace {

// A local static is built on first use, so postaviUslugeUplata may run at start-up whatever the
// initialisation order.
UslugeUplata& uslugeRegistracijaUplata() {
    static UslugeUplata u;
    return u;
}

}  // namespace

// Replaces the whole set: a callback left empty in u is empty afterwards, even if set before.
void postaviUslugeUplata(UslugeUplata u) { uslugeRegistracijaUplata() = std::move(u); }

// The date callback is not tested, so this can be true while DatumZadnjeUplatePoRacunu still gives
// the zero date.
bool ImaUplata() {
    return bool(uslugeRegistracijaUplata().nepovezanIznosKupca) &&
           bool(uslugeRegistracijaUplata().povezanIznos);
}

double NepovezanIznosKupca(int plId, int flId) {
    return uslugeRegistracijaUplata().nepovezanIznosKupca
               ? uslugeRegistracijaUplata().nepovezanIznosKupca(plId, flId)
               : 0;
}

double PovezanIznosPoRacunu(int zirId) {
    return uslugeRegistracijaUplata().povezanIznos ? uslugeRegistracijaUplata().povezanIznos(zirId)
                                                   : 0;
}

QDateTime DatumZadnjeUplatePoRacunu(int zirId) {
    return uslugeRegistracijaUplata().datumZadnjeUplate
               ? uslugeRegistracijaUplata().datumZadnjeUplate(zirId)
               : DatumPolja::NultiDatum();
}

CiljeviUplata::Cilj ciljRacuna() {
    const auto S = [](const char* t) { return QString::fromLatin1(t); };
    return {S("Zir"),
            S("Zi_Rac"),
            S("Zir_Id"),
            S("Zir_Red_Br"),
            S("Zir_Datum"),
            S("Zir_Kurs"),
            S("Zir_Br_Dok"),
            {.opis = S("IR"),
             .iznos = S("Zir_Vrednost"),
             .valuta = S("Zir_Valuta"),
             .napomena = S("Zir_Napomena"),
             .valId = S("Val_Id")}};
}

void RegistrujUplate() {
    using CiljeviUplata::Cilj;
    const auto S = [](const char* t) { return QString::fromLatin1(t); };
    // Values go by position; the empty sixth stands where ciljRacuna gives Zir_Kurs.
    CiljeviUplata::registruj(Cilj{S("Zipor"),
                                  S("Zi_Por"),
                                  S("Zipor_Id"),
                                  S("Zipor_Red_Br"),
                                  S("Zipor_Datum"),
                                  {},
                                  S("Zipor_Br_Dok")});
}

}  // namespace zorel::sales::izlazne
