// The pause of the fiscal hand-off: it reads a monotonic clock in microseconds and takes steps
// (the window repaints and takes no input) until the time has passed. Tests replace both, and
// the message shown while the hand-off waits for the device.
#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

namespace zorel::kasa {

struct Cekanje {
    std::function<qint64()> mikrosekunde;
    std::function<void()> korak;
    // The progress message while the hand-off waits for the device; an empty text ends it.
    // Without one the real clock shows a progress window and a replaced clock shows nothing.
    std::function<void(const QString&)> poruka;
};

// Replaces the clock and the step; an empty function restores the real one.
void postaviCekanje(Cekanje c);
// Waits that many microseconds; 0 or less returns at once.
void Sacekaj(qint64 mikrosekundi);
// Waits, with the progress message shown, until `gotovo` holds, looking once per millisecond
// for at most `najduze` microseconds; false when it never held: the failure that follows says
// "Fiskalni ure\u0111aj ne preuzima podatke" (greska).
bool cekajUredjaj(const std::function<bool()>& gotovo, qint64 najduze);
// The failure of a hand-off under "Kasa": why the device did not take it when the wait said
// so, else "Greska!".
void greska();
// A failure of the hand-off under "Kasa" in its own words; the wait's reason is dropped.
void greska(const QString& tekst);

}  // namespace zorel::kasa
