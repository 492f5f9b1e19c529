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
// The failure of a hand-off under "Kasa": the reason remembered below it (the device did not
// take the data, a folder not set, missing or held, a file not written), else "Greska!".
void greska();
// A failure of the hand-off under "Kasa" in its own words; a remembered reason is dropped.
void greska(const QString& tekst);
// The reason the next greska() gives.
void zapamti(const QString& razlog);
// Whether a folder of klijent.ini's [Fiskal] section, `naziv` its key, is set to a whole path;
// when not, the next greska() says "Folder 'To' fiskalnog uređaja nije podešen (klijent.ini,
// [Fiskal])".
bool postavljen(const QString& putanja, const QString& naziv);
// Whether a folder setting holds a whole path (not empty, "?" or relative); remembers nothing.
bool jePutanja(const QString& putanja);
// Whether it is set and there; when not, the next greska() says which, and its path.
bool postoji(const QString& putanja, const QString& naziv);
// The folder emptied of its files (clsKasa::OcistiFolder); when it is not set, not there or not
// emptied, the next greska() names it and its path.
bool isprazni(const QString& putanja, const QString& naziv);

}  // namespace zorel::kasa
