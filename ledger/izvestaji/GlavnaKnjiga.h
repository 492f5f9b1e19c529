// The rows of the general ledger overview: every account of the active firm with its opening
// balance and total in the period, a row for every prefix of an account code that is no
// account itself, and the sums of the levels that have no postings of their own; the filter of
// the level boxes and the account range, and the totals under the grid.
#pragma once
#include "data/RecordSet.h"

#include <QDate>
#include <QString>
#include <array>

namespace zorel::GlavnaKnjiga {

struct Uslov {
    QDate od, doDana;               // whole days
    bool poDatumuKnjizenja = true;  // else the document date
    int tknId = 0;                  // voucher type, 0 every type
    bool tipStavke = false;         // the type is the line's ("BREM"), else the voucher's
};
// Every account of the firm with Kon_Konto, Kon_Naziv, PS_Duguje, PS_Potrazuje, Uku_Duguje,
// Uku_Potrazuje over the vouchers of the period (posted or not), by code. Greska on a failure.
RecordSet IzborKonta(const Uslov& u);

// The ledger rows of the account selection: the prefix walk (a prefix row just before the
// first account that has it), then the roll-up in one pass over the rows in code order: a row
// without a total of its own (Izveden 1) takes the opening balance and total of every row whose
// code begins with its code, as read, and is dropped when it still has neither an opening
// balance nor a turnover; any other row keeps its own amounts (Izveden 0).
RecordSet Redovi(const RecordSet& konta);

// "Do" completed to 8 characters with 9; a bound of 8 or more characters as it is.
QString DopunjenDo(const QString& doKonta);

struct Filter {
    std::array<bool, 8> nivoi{};  // levels 1 to 8 ticked
    QString od, doKonta;          // the range, as typed
};
// Whether the row of that code and level shows: for the ticked levels, rows of those levels
// within the range; with no level ticked, the range alone (no bound: every row). Codes compare
// as text.
bool Prikazan(const Filter& f, const QString& konto, int koji);
// The rows of `redovi` that show, in order.
RecordSet Filtriraj(const RecordSet& redovi, const Filter& f);

// The eight amounts summed over the rows in order, skipping a row whose code begins with the
// code of the last row added.
std::array<double, 8> Sume(const RecordSet& prikazani);

}  // namespace zorel::GlavnaKnjiga
