// The amounts of the contracts list that documents of later folders hold: the incoming-invoiced
// value (Iznos_UR) and the amounts paid on incoming and on outgoing invoices (Placeno_UR,
// Placeno_IR). The folder that owns those documents registers, per column, a grouped query of
// its rows: "SELECT Ugo_Id, <amount> AS Iznos FROM ... WHERE <firm> = :KomId GROUP BY Ugo_Id".
// A column nobody has registered is 0.
#pragma once
#include <QString>
#include <QStringList>

namespace zorel::sales::ugovori::IznosiUgovora {

// The columns that sources may fill, in the list's order.
const QStringList& kolone();
// A second source for one column throws DvostrukaRegistracija; an unknown column Greska.
void registruj(const QString& kolona, const QString& upit);
void odjavi(const QString& kolona);
// The grouped query of that column; empty when none is registered.
QString upit(const QString& kolona);

}  // namespace zorel::sales::ugovori::IznosiUgovora
