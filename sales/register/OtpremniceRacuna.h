// Delivery notes into the invoice without widgets: the notes an invoice may bill, the tie and
// untie of one note, and the transfer that rebuilds the invoice's lines from its tied notes.
#pragma once
#include "data/RecordSet.h"

namespace zorel::OtpremniceRacuna {

// The untied notes of the buyer and the notes tied to the invoice (never of the default stock
// location), with Pripada and Vrednost; a closed set after a reported failure.
RecordSet Lista(int zirId, int plId);

// Ties the note to the invoice when `pripada` is off, unties it otherwise; then the invoice's
// revenue lines are rebuilt. False after a reported failure (the note as it was).
bool Prebaci(int zoId, bool pripada, int zirId);

// Every line of the invoice deleted (with its serial-number movements and work-order
// allotments) and the lines of the tied notes added in the list's order: a note line joins
// the invoice line of its article made by this transfer under the same description (quantity
// added; a note line without a description joins none), else it becomes a new line at its
// price and discount with the article's current rate. One transaction: false after a reported
// failure, the invoice's lines as they were.
bool PrenesiStavke(int zirId, int plId);

// The question of the transfer, then the transfer on "Da" alone.
bool PrenosStavki(int zirId, int plId);

}  // namespace zorel::OtpremniceRacuna
