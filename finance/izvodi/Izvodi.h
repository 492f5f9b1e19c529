// What the statement classes share: the header's select and deleting statement lines with
// their payment links.
#pragma once
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include "data/RecordSet.h"

namespace zorel::izvodi {

// Every column of Zag_Izv, the lines' sums (Duguje, Potrazuje), the bank's Pl_Naziv, Tr_Broj,
// Val_Naziv and Val_Oznaka; a WHERE condition follows.
QString upitZaglavlja();

// The statement lines that the condition on Stv_Izv (alias si) selects, with their links.
void obrisiStavke(const QSqlDatabase& db, const QString& uslov, int id);

void aktivnost(const QString& tabela, int vrsta, int id);

// The names (Naziv, Vrednost Null) behind the instalments that one statement line pays: the
// order's legal person, ";" and its natural person (a blank while orders carry none).
RecordSet uplatiociRate(int sizId);
// The balance (Vrednost: received less paid out) of each of the firm's bank accounts (Naziv:
// the bank, ":" and the number) over its statements numbered above 0 up to the day.
RecordSet stanjaRacuna(const QDateTime& doDana);

}  // namespace zorel::izvodi
