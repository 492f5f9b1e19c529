// The next ordinal of a location's trade record book (KEPU) for the entry dialogs of the
// documents that reserve one: the retail folder fills the hook at start-up.
#pragma once
#include <QDate>
#include <functional>

namespace zorel::dokumenti {

// The next ordinal of the book of location zlgId for the year of `datum`; 0 when it cannot be
// told (no book registered, or the book could not be read).
using SledeciRedBrKEPU = std::function<int(int zlgId, const QDate& datum)>;

// A later registration replaces the earlier one (tests' stand-ins) and gives it back.
SledeciRedBrKEPU registrujSledeciRedBrKEPU(SledeciRedBrKEPU f);
int sledeciRedBrKEPU(int zlgId, const QDate& datum);
bool imaSledeciRedBrKEPU();

}  // namespace zorel::dokumenti
