// The printout of one consignment sign-off over its items as the register shows them: "FIDRA"
// gets rptOdjava_ZUK in the viewer, every other layout value rptOdjava_Holmi, in the viewer or
// straight to the printer as the user answers.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

namespace zorel::StampaOdjave {

// The item table of a layout from the register's items (Rob_Naziv of the general layout is the
// supplier's code, ":" and the name).
RecordSet RedoviStampe(const RecordSet& stavke, bool opsta);
// The layouts with their header texts set; std::nullopt when the sign-off is missing (or, for
// the general one, has no consignor). The general one warns when the firm has no bank account.
std::optional<report::Izvestaj> Holmi(int zuoId);
std::optional<report::Izvestaj> ZUK(int zuoId);

void Stampaj(int zuoId, const RecordSet& stavke);

}  // namespace zorel::StampaOdjave
