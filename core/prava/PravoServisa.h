// The service tools ("Izvrsavanje skripta", "Bekap baze", the restore, the switch to a remote
// database, "Sredjivanje avansa") run statements, replace the database or rewrite the data of
// every firm: they are for a user who holds the right that opens "Administracija" (that process
// at menu position 0 in his process list), in service mode or not.
#pragma once
#include <QString>

namespace zorel::PravoServisa {

inline const QString kNemaPrava = QStringLiteral("Nemate pravo na ovu opciju!");

// Whether the signed-in user may use the service tools.
bool Ima();
// Ima(); when not, the user is told so.
bool Proveri();

}  // namespace zorel::PravoServisa
