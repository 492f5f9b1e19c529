// Passwords and card codes as the database keeps them: a password as an argon2id hash string
// (libsodium), a card code as a raw argon2id hash salted with the database's own random value,
// so a user can be found by the card without the code being stored.
#pragma once
#include <QByteArray>
#include <QString>

namespace zorel::prijava::Lozinka {

// The argon2id hash string of a password; Greska when it cannot be made. The string carries
// its own cost, so a check needs nothing else.
QString Hes(const QString& lozinka);
// The cost of the hashes Hes makes from now on: the interactive cost by default; the test
// suites take the least one, since a hash at full cost takes a sizeable part of a second.
void PostaviNajmanjuCenuHesa();
// Whether the password matches the hash string.
bool Proveri(const QString& hes, const QString& lozinka);
// Whether a stored value is a hash string rather than a password kept as typed.
bool JeHes(const QString& vrednost);

// A new random value for card codes (their salt), as hex text.
QString NoviKljuc();
// The slow deterministic hash of a card code under the database's value, as hex text (64
// characters).
QString HesKoda(const QString& kljucHex, const QString& kod);

}  // namespace zorel::prijava::Lozinka
