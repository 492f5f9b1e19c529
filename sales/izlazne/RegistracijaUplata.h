// An outgoing invoice's payments, which the bank and cash folder keeps: the invoice screens ask
// for them here, and that folder supplies the answers at start-up. Without it an invoice has
// no payments (0, and the zero date).
#pragma once
#include "masterdata/placanja/CiljeviUplata.h"

#include <QDateTime>
#include <functional>

namespace zorel::sales::izlazne {

struct UslugeUplata {
    // A customer's received money not yet linked (statements and cash desk together).
    std::function<double(int plId, int flId)> nepovezanIznosKupca;
    // The amount linked to the invoice.
    std::function<double(int zirId)> povezanIznos;
    // The day of the invoice's last payment (statements first, then the cash desk).
    std::function<QDateTime(int zirId)> datumZadnjeUplate;
};

void postaviUslugeUplata(UslugeUplata u);
// The bank and cash folder has supplied its answers (the invoice dialog shows its payment
// label only then).
bool ImaUplata();
double NepovezanIznosKupca(int plId, int flId);
double PovezanIznosPoRacunu(int zirId);
QDateTime DatumZadnjeUplatePoRacunu(int zirId);

// This folder's documents as targets of payment links (invoices, pre-invoices, orders).
void RegistrujUplate();
// The invoice as a payment-link target, in its descriptor.
CiljeviUplata::Cilj ciljRacuna();

}  // namespace zorel::sales::izlazne
