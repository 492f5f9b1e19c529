// The register's "U Access": the current invoice into an exchange file of its own. The document
// exchange, a later folder, supplies the writer at start-up; without it the command shows "Meni
// nije definisan".
#pragma once
#include <QString>
#include <functional>

namespace zorel::IzvozUAccess {

// The written file's full path; "" when the user declined to replace an existing file.
using IzlazniRacun = std::function<QString(int lngZirId)>;
// Installs the writer (an empty function removes it).
void postaviIzlazniRacun(IzlazniRacun f);
bool imaIzlazniRacun();
// The installed writer's answer; "" without one (after "Meni nije definisan").
QString IzveziIzlazniRacun(int lngZirId);

}  // namespace zorel::IzvozUAccess
