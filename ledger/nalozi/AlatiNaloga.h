// The ledger tools of the voucher screen that work on vouchers: the opening-balance lines from
// last year's balances, the ordinals by document date, and the opening balance of one account
// carried into an invoice book or a bank statement. Each tool writes in one transaction: a
// database failure keeps nothing of it, while an entry that its class refuses is skipped.
#pragma once
#include "ledger/nalozi/PrenosPocetnogStanja.h"

#include <QDate>
#include <QDateTime>
#include <utility>
#include <vector>

namespace zorel::AlatiNaloga {

// The voucher's document type and date; false when it cannot be read.
struct Nalog {
    int dokId = 0;
    QDate datum;
};
bool Procitaj(int zknId, Nalog& n);
// The voucher is an opening balance (document type 1).
bool JePocetnoStanje(int zknId);
// 31 December of the year before the voucher's document date.
QDate KrajPrethodneGodine(const Nalog& n);

// For every account of the firm in the chart's order and every partner, person and unit under
// which it closed the year before the voucher's date: the difference of its debit and credit,
// each rounded to 2 decimals, on the larger side; equal sides give no line. Adds to the lines
// already there. The lines added; -1 after a failure.
int StavkePocetnogStanja(int zknId);

// The vouchers as the list shows them (id, document date) numbered 1, 2, ... by document date,
// earliest first, equal dates in list order; nothing else of a voucher changes. False after a
// failure.
bool SlaganjePoDatumu(std::vector<std::pair<int, QDateTime>> nalozi);

// The voucher's lines of the account that name a legal or a natural person, in line order.
std::vector<PrenosPocetnogStanja::Stavka> StavkeKonta(int zknId, int konId);
// One book entry per such line, valued at its debit (outgoing invoices) or its credit (incoming
// invoices) and dated `dan`. The entries made; -1 after a failure.
int UKnjigu(const std::vector<PrenosPocetnogStanja::Stavka>& stavke, const QDate& dan, bool izlazne,
            const PrenosPocetnogStanja::UnosKnjige& unos);
// One line of the statement per such line, numbered 1, 2, ...: its debit alone (dugovna) or its
// credit alone. The lines made; -1 after a failure.
int UIzvod(const std::vector<PrenosPocetnogStanja::Stavka>& stavke, int zizId, bool dugovna,
           const PrenosPocetnogStanja::Izvod& izvod);

}  // namespace zorel::AlatiNaloga
