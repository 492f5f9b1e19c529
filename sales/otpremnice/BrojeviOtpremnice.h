// The numbers of delivery notes given at save: the scopes in which a note's ordinal and number
// count (as the proposal of its kind counts them, in the year of the note's date), taken under
// the one numbering lock of the ordinal's scope.
#pragma once
#include "core/RedniBroj.h"
#include "sales/otpremnice/Otpremnica.h"
#include "sales/otpremnice/PredlogOtpremnice.h"

#include <utility>

namespace zorel::sales::otpremnice {

// The kind of a note as it is stored: a consignment note with a consignment location, one
// numbered per location in the SELVAR layout, else an ordinary note (its number per location
// where notes are numbered so).
PredlogOtpremnice VrstaNote(int zlgId, int zlgIdKomision);

// The scope of the note z's ordinal and of its number in the kind `vrsta`, the note z.id left
// out. A storno copy keeps its note's number: it is outside the number's scope.
RedniBroj::Opseg OpsegRednogBroja(const PredlogOtpremnice& vrsta, const Otpremnica& z);
RedniBroj::Opseg OpsegBroja(const PredlogOtpremnice& vrsta, const Otpremnica& z);

enum class Ishod { Uzet, OdbijenRedniBroj, OdbijenBroj };

// In the adding transaction: z's ordinal and number taken under the lock, z given them. An
// ordinal another note has becomes the next free one; a number left as the proposal p
// likewise, a typed one that is taken is refused (nothing taken).
Ishod UzmiBrojeve(Otpremnica& z, const PredlogOtpremnice& p);
// In the changing transaction: an ordinal or number kept as it stands (a repeat an older
// database holds among them) stays; one changed, or moved into another year or location where
// the kind counts per location, must be free there.
Ishod ProveriIzmenu(int zoId, const Otpremnica& z);
// In the copy's transaction: the next free ordinal and number of a copy of the note zoId (its
// kind, the year of its date), under the lock.
std::pair<int, QString> BrojeviKopije(int zoId);
// The ordinal alone of a storno copy of the note zoId dated `datum` (invalid: the note's date),
// which keeps its note's number: the next over all the firm's notes of the year, under the
// lock of the note's scope.
int RedniBrojStorna(int zoId, const QDateTime& datum);

// What the user is told of a refused ordinal or number; 0.
int Odbijen(Ishod i);

}  // namespace zorel::sales::otpremnice
