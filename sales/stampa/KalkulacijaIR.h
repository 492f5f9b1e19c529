// The sales calculation of an outgoing invoice: the table its layout prints, one row per
// invoice line (clsZir.StampaKalkulacije prints it).
#pragma once
#include "data/RecordSet.h"

namespace zorel::stampaIR {

// From the invoice's line list (Sir_*, Rob_Sifra, Rob_NAZIV, Rob_Stara_Sifra, Rob_Sifra_Dob,
// Jm_Oznaka, Por_Stopa) in its order: the purchase price as stored (Sir_Pros_Cen), nothing
// rounded; the prices and values with VAT only for a firm in the VAT system, otherwise those
// before discount. The article codes by the settings "IR STARA SIFRA" and "IR SIFRA-DOB".
RecordSet TabelaKalkulacije(const RecordSet& stavke, bool firmaUPDV);

}  // namespace zorel::stampaIR
