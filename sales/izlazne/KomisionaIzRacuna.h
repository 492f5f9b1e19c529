// The consignment delivery note an invoice register makes from an invoice.
#pragma once
#include <optional>

namespace zorel::komisionaIzRacuna {

// A consignment delivery note of the invoice's goods into its stock location, through the
// note's header dialog (add mode, today, the first own wholesale location, the buyer and the
// invoice's location as consignee, no warehouse): the note's Zo_Id, or none when lngZirId is 0
// or no note was saved.
std::optional<int> NapraviKomisionuOtpremnicu(int lngZirId);

}  // namespace zorel::komisionaIzRacuna
