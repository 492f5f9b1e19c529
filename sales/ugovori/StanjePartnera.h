// The partner's balance that the credit-limit check compares with the contract limit: the total
// debit and credit of the partner's financial card in the active firm. The partner-accounts
// folder installs the source at start-up; until then there is no balance and the check passes
// nothing.
#pragma once
#include <functional>
#include <optional>

namespace zorel::sales::ugovori::StanjePartnera {

struct Stanje {
    double dblDuguje = 0;
    double dblPotrazuje = 0;
};

// The balance of a partner; nullopt when it could not be read.
using Izvor = std::function<std::optional<Stanje>(int lngPlId)>;

// Gives back the source it replaces; an empty function removes it.
Izvor postavi(Izvor izvor);
// nullopt when no source is installed.
std::optional<Stanje> PostaviSvojstva(int lngPlId);

}  // namespace zorel::sales::ugovori::StanjePartnera
