// The work orders' pieces that their registration wires up.
#pragma once
#include <QString>
#include <QVariant>

namespace zorel {
class PozivProcedure;
}

namespace zorel::production::nalozi {

// The document code of every work order.
inline const QString& kKodRN() {
    static const QString k = QStringLiteral("RN");
    return k;
}

void registrujProcedure();
void registrujProcedureKlasicnih();
void registrujProcedureBravena();
// The procedures' pieces every family of orders shares: an id coming back (-1 for none), and
// an order deleted with its lines and its "RN" journal row.
void izlazIliMinus(PozivProcedure& p, const QVariant& v);
void brisiNalog(PozivProcedure& p);

}  // namespace zorel::production::nalozi
