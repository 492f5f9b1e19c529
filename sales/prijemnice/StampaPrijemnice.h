// The goods receipt printouts of the register beside its list and single receipt: the
// receiving record sheet of consignment goods (rptEviList) and the farmer's purchase receipt
// (rptOtkupniList). Each reads the receipt, builds its lines, fills the layout's texts and
// hands the report to the viewer; nothing is written.
#pragma once
#include "data/RecordSet.h"

#include <functional>

namespace zorel {
class clsZak;
}

namespace zorel::stampaZak {

// The receipt's place among its location's receipts of its year (both series, every firm)
// with an ordinal not above its own: 1 for the first, 0 when none.
int BrojEvidencionogLista(int zlgId, int godina, int redBr);

// The sheet's lines from the register's line list: the tax inside the selling value (from the
// margin for an article taxed on it, 0 at a wholesale location, else value × rate / (100 +
// rate)) and the commission as what is left. porezNaRuc tells an article taxed on the margin.
RecordSet LinijeEvidencionogLista(const RecordSet& stavke, bool veleprodaja,
                                  const std::function<bool(int robId)>& porezNaRuc);
// The purchase receipt's lines from clsSak.NapuniListu: the VAT compensation value × rate / 100.
RecordSet LinijeOtkupnogLista(const RecordSet& stavke);

// The printouts of a loaded receipt; the sheet prints the given line list.
void EvidencioniList(const clsZak& z, const RecordSet& stavke);
void OtkupniList(const clsZak& z);

}  // namespace zorel::stampaZak
