// The open-items statement's own list: the rows of s_Uplate_Ios_Kupca / _Dobavljaca that are
// still open at the statement date under the settling rules of each side, with what is due by
// the due-by date, the whole open amount, the running balance (debit less credit on both sides)
// and the days to the due date. Headless, so the screen only binds and shows it.
#pragma once
#include "data/RecordSet.h"

#include <QDate>

namespace zorel::ListaIOS {

struct Zbirovi {
    double duguje = 0, potrazuje = 0, dugUValuti = 0, ukupanDug = 0;
};

// Whether a row is open: a customer's when its debit is below 0 or debit and credit differ at
// one decimal (each first rounded to two), a supplier's when they differ at two decimals.
bool Otvorena(bool kupac, double duguje, double potrazuje);

// Datum, Valuta, Dokument, Duguje, Potrazuje, Dug_U_Valuti, Ukupan_Dug, Saldo, Rok, Zur_Id,
// Pis_Id, Zir_Id: the open rows of `izvor` dated not after `naDan`, in its order; one row "-"
// when none is open. Rok counts from `danas`.
RecordSet Napravi(RecordSet izvor, bool kupac, const QDate& naDan, const QDate& valuta,
                  const QDate& danas, Zbirovi* zbirovi = nullptr);

}  // namespace zorel::ListaIOS
