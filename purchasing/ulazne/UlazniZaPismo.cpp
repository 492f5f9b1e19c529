// What a book letter reads of an incoming invoice (sales/pisma/UlazniRacunPisma.h): the
// invoice's cost type and rate and its cost lines in the order they were entered.
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "sales/pisma/UlazniRacunPisma.h"

namespace zorel::purchasing::ulazne {

void registrujUlazniZaPismo() {
    sales::pisma::postaviCitanjeUlaznog([](int zurId) {
        sales::pisma::UlazniRacunPisma r;
        clsZurKnjiga racun;
        if (racun.PostaviSvojstva(zurId)) {
            r.turId = racun.lngTurId;
            r.porId = racun.lngPorId;
        }
        clsTroskovi troskovi;
        troskovi.Izlistaj(zurId, 0);
        if (!troskovi.rsLista.IsOpen()) return r;
        RecordSet t = troskovi.rsLista.Clone();
        t.setSort(s(" Ut_Id "));
        const auto ceo = [&t](const char* polje) {
            return int(modStandardneFunkcije::DajBrojPolja(t.value(QLatin1String(polje))));
        };
        for (t.MoveFirst(); !t.Eof(); t.MoveNext())
            r.troskovi.push_back({ceo("Tur_Id"), ceo("Tr_Id"), ceo("Por_Id")});
        return r;
    });
}

}  // namespace zorel::purchasing::ulazne
