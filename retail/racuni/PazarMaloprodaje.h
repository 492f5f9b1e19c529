// The daily takings a retail posting rebuilds for its day (with "OSVEZAVATI PAZARE" on). The
// folder of the daily takings installs the rebuild at start-up; without one nothing is rebuilt.
#pragma once
#include <QDate>
#include <functional>

namespace zorel::PazarMaloprodaje {

using Napravi = std::function<void(const QDate& dan)>;
// Installs (an empty one removes) the rebuild; the one it replaces.
Napravi postavi(Napravi f);
bool postavljen();
// Rebuilds the takings of the day; nothing when none is installed.
void napravi(const QDate& dan);

}  // namespace zorel::PazarMaloprodaje
