// The invoices a delivery-note register makes from a note through the outgoing invoice's header
// dialog; the note's class writes the lines.
#pragma once

namespace zorel::racunIzOtpremnice {

// An outgoing invoice from the note through the invoice's header dialog (the note's date, the
// buyer's unit and due date as a new invoice for the buyer takes them, "Otpremnica br. " and
// its number), one line per note line, the note
// linked, then the question whether to open the invoice register; an invoiced note is
// refused ("Ova otpremnica je ve} fakturisana!"). The invoice id; 0 when cancelled or
// refused, or after a reported error (nothing of the invoice kept).
int NapraviRacun(int lngZoId);
// The consignee's invoice from a consignment note: dated today, the VAT flag the firm's,
// the note not linked. The invoice id or 0 as above.
int NapraviRacunZaKomisionara(int lngZoId);

}  // namespace zorel::racunIzOtpremnice
