// The incoming invoice a letter's supplier line names. Incoming invoices belong to purchasing, a
// floor above the letter: purchasing supplies the reading at start-up. Without it an invoice
// gives nothing (no cost type, rate or cost lines).
#pragma once
#include <functional>
#include <vector>

namespace zorel::sales::pisma {

// One cost line of the invoice: its cost type, goods type and rate.
struct TrosakUlaznog {
    int turId = 0, trId = 0, porId = 0;
};

struct UlazniRacunPisma {
    int turId = 0, porId = 0;             // the invoice's own cost type and rate
    std::vector<TrosakUlaznog> troskovi;  // its cost lines, in the order they were entered
};

using CitanjeUlaznog = std::function<UlazniRacunPisma(int zurId)>;
CitanjeUlaznog postaviCitanjeUlaznog(CitanjeUlaznog f);
UlazniRacunPisma ulazniRacunPisma(int zurId);

// The letter's lines of the invoice: one per cost line, or, without cost lines, one of the
// invoice's own cost type and rate.
std::vector<TrosakUlaznog> linijeUlaznog(const UlazniRacunPisma& r);

}  // namespace zorel::sales::pisma
