// rptKomision: the printout of one KR1 document ("Obrazac KR-1", "EVIDENCIJA ISPLA]ENE I
// VRA]ENE KOMISIONE ROBE"): the firm's block and the trade book's ordinal above, one row per
// line (payout date and amount, return date, quantity and selling value), the totals of the
// amount paid out and of the returned value, the consignor and the signature places below.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptKomision {

report::Izvestaj napravi();
// The field set "Komision" (Red_Br, Opis, Zup_Red_Br, Datum_Isplate, Iznos_Isplate,
// Datum_Povrata, Kolicina_Povrata, Jm_Oznaka, Prodajna_Vrednost_Povrata), empty.
RecordSet NovaLista();
// Two lines, one of them with cents and a fractional quantity.
RecordSet Primer();

// The document's rows of the field set, from its line list in its order.
RecordSet Linije(const RecordSet& stavke);
// The document laid out with its texts; nullptr when it cannot be read.
std::shared_ptr<report::StranicaModel> Slozi(int lngZkrId);
// The printout into the report viewer.
void Stampaj(int lngZkrId);

}  // namespace zorel::rptKomision
