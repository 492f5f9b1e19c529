// The buyer's payment sums that the invoice dialog shows come from the bank and cash folder,
// a later one: it installs these calls at registration. Until then none is there and the
// dialog's payment label stays hidden.
#pragma once
#include <functional>

namespace zorel::sales::izlazne::UslugeUplata {

struct Usluge {
    // clsStavkeIzvoda.DajUkupanNepovezanIznosKupca: the buyer's (legal or natural person, the
    // other 0) payments not yet linked to a document.
    std::function<double(int plId, int flId)> nepovezanIznosKupca;
    // clsStavkeIzvoda.DajUkupanPovezanIznosPoRacunu: the payments linked to the invoice.
    std::function<double(int zirId)> povezanIznosPoRacunu;
};

void postavi(const Usluge& u);  // an empty Usluge forgets them
bool postoje();
double NepovezanIznosKupca(int plId, int flId);  // 0 while not installed
double PovezanIznosPoRacunu(int zirId);

}  // namespace zorel::sales::izlazne::UslugeUplata
