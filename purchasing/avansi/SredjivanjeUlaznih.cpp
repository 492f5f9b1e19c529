/*
 * Supplies the shared link repair with what is specific to incoming advances: the closing table's
 * columns and two readers, one for the invoice side and one for the advance side. Each reader
 * returns value, VAT, rate and the cost sums by rate.
 */
#include "purchasing/avansi/SredjivanjeUlaznih.h"

#include "purchasing/avansi/clsAvansniTroskovi.h"
#include "purchasing/avansi/clsZurAvansi.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "sales/avansi/SredjivanjeAvansa.h"

namespace zorel::purchasing::avansi {

void SrediAvanseUlaznih() {
    // The column names go by position and are plain strings, so a swapped pair would still
    // compile.
    zorel::avansi::VezeAvansa v{"Zur_Avansi", "Zura_Id", "Zur_Id", "Zua_Id", "Zura_Iznos"};
    v.citajRacun = [](int zurId) {
        clsZurKnjiga racun;
        racun.PostaviSvojstva(zurId);
        clsTroskovi troskovi;
        troskovi.IzlistajGrupnoPoPorezima(zurId);
        return zorel::avansi::StranaVeze{racun.dblVrednost, racun.dblPorez, racun.lngPorId,
                                         troskovi.rsLista};
    };
    v.citajAvans = [](int zuaId) {
        clsZurAvansi avans;
        avans.PostaviSvojstva(zuaId);
        clsAvansniTroskovi troskovi;
        troskovi.IzlistajGrupnoPoPorezima(zuaId);
        return zorel::avansi::StranaVeze{avans.dblVrednost, avans.dblPorez, avans.lngPorId,
                                         troskovi.rsLista};
    };
    zorel::avansi::SrediVeze(v);
}

}  // namespace zorel::purchasing::avansi
