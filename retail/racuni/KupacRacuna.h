// The buyer of a retail invoice as the books describe it, over the invoice header aliased h:
// a natural person's surname, name, address and place; without one a legal person's name,
// address and place; without either " Virman ". Missing parts are empty texts. kSpojevi joins
// the partners and places it reads (pl, mp, fl, mf).
#pragma once
#include <QString>

namespace zorel::KupacRacuna {

QString opis();
extern const char* const kSpojevi;

}  // namespace zorel::KupacRacuna
