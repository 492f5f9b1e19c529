// The work orders' pieces that their registration wires up.
#pragma once
#include <QString>

namespace zorel::production::nalozi {

// The document code of every work order.
inline const QString& kKodRN() {
    static const QString k = QStringLiteral("RN");
    return k;
}

void registrujProcedure();
void registrujProcedureKlasicnih();

}  // namespace zorel::production::nalozi
