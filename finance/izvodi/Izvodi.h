// What the statement classes share: the header's select and deleting statement lines with
// their payment links.
#pragma once
#include <QSqlDatabase>
#include <QString>

namespace zorel::izvodi {

// Every column of Zag_Izv, the lines' sums (Duguje, Potrazuje), the bank's Pl_Naziv, Tr_Broj,
// Val_Naziv and Val_Oznaka; a WHERE condition follows.
QString upitZaglavlja();

// The statement lines that the condition on Stv_Izv (alias si) selects, with their links.
void obrisiStavke(const QSqlDatabase& db, const QString& uslov, int id);

void aktivnost(const QString& tabela, int vrsta, int id);

}  // namespace zorel::izvodi
