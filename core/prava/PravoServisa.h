// The service tools ("Izvrsavanje skripta", "Bekap baze", the restore) run statements and
// replace the database: they are for a user who holds the right that opens "Administracija"
// (that process at menu position 0 in his process list) or signed in in service mode.
#pragma once
#include <QString>

namespace zorel::PravoServisa {

inline const QString kNemaPrava = QStringLiteral("Nemate pravo na ovu opciju!");

// Whether the signed-in user may use the service tools.
bool Ima();
// Ima(); when not, the user is told so.
bool Proveri();

}  // namespace zorel::PravoServisa
