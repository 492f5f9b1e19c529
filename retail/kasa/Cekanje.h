// The pause of the fiscal hand-off: it reads a monotonic clock in microseconds and takes steps
// (the window repaints and takes no input) until the time has passed. Tests replace both.
#pragma once
#include <QtGlobal>
#include <functional>

namespace zorel::kasa {

struct Cekanje {
    std::function<qint64()> mikrosekunde;
    std::function<void()> korak;
};

// Replaces the clock and the step; an empty function restores the real one.
void postaviCekanje(Cekanje c);
// Waits that many microseconds; 0 or less returns at once.
void Sacekaj(qint64 mikrosekundi);

}  // namespace zorel::kasa
