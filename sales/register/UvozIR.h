// The dBASE invoice import: one row per invoice line, each repeating its invoice's header.
// Invoices, their lines and, on the way, buyers with their places and articles are created
// through the same classes as manual entry; nothing is posted. Every row is checked before the
// import's transaction begins: its quantity, price and discount (finite, not negative, within
// their ranges), its dates (blank or read), its line's value, tax and its invoice's total
// within what an amount holds; a bad one refuses the whole file naming its row. The import is
// one transaction: a stop the import names (a number already used, no bank account, a refused
// header) keeps the invoices made before it and is told once it has ended; any other failure
// takes back everything. Texts are read without control characters. The look-ups are maps of
// the firm's rows, read once and updated as rows are created.
#pragma once
#include "data/RecordSet.h"

#include <QString>

namespace zorel::UvozIR {

// The tax rate every imported line and new article gets (a setting; percent).
inline double dblStopaPoreza = 18;

struct Rezultat {
    int racuna = 0, stavki = 0, kupaca = 0, mesta = 0, artikala = 0;
    bool doKraja = false;  // every row imported ("Podaci su preneti!" shown)
    QString poruka;        // the stop's message, shown after the transaction
};

// The rows (the reader's) into the stock location, with the stops and the closing message.
Rezultat Uvezi(const RecordSet& redovi, int zlgId);

// The whole command: the file (Izb_Fajla, "*.dbf"), the stock location, the message, the
// reader, the import. False when it ended at the stock-location choice (no reload then).
bool Pokreni();

}  // namespace zorel::UvozIR
