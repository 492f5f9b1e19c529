// What the closing of advances reads of a retail invoice (clsZaglavljeMLPracuna). Retail
// invoices are kept by a later folder, which installs these at registration; until then there
// is no retail invoice to close an advance with.
#pragma once
#include "data/RecordSet.h"

#include <functional>
#include <optional>

namespace zorel::MaloprodajniRacuni {

struct Usluge {
    // PostaviSvojstva: the invoice's value Zim_Vrednost, tax included; none when it does not
    // exist or cannot be read.
    std::function<std::optional<double>(int lngZimId)> vrednost;
    // NapuniListuGrupnoPoPorezima: Tr_Id, Por_Id, Por_Stopa and Iznos (the lines' values) per
    // goods type and tax rate.
    std::function<RecordSet(int lngZimId)> grupnoPoPorezima;
};

void postavi(Usluge u);
bool postoje();
std::optional<double> Vrednost(int lngZimId);
RecordSet GrupnoPoPorezima(int lngZimId);

}  // namespace zorel::MaloprodajniRacuni
