// The financial statements of clsStampa as data: each statement's lines in printed order (the
// account groups, the position's text with its carriage returns, the AOP number, the note and
// how the amounts come about), the order of its sum lines and what it asks.
#pragma once
#include <span>

namespace zorel {
class RecordSet;
}

namespace zorel::bilansi {

// `iznos`: "konta P1 + P2 - P3" the balances without sign of account-code prefixes; "duguje P"
// and "potrazuje P" the debit or the credit balance of a prefix, each positive; "zbir A + B - C"
// the amounts of the lines with those AOP numbers in the same column, "zbir+ ..." the same with
// 0 in place of a negative result; "" a free line (an empty AOP: a heading).
struct RedBilansa {
    const char* aop;
    const char* grupa;
    const char* pozicija;
    const char* napomena;
    const char* iznos;
};

struct Obrazac {
    const char* clan;  // the member's name in error reports
    std::span<const RedBilansa> redovi;
    const char* zbirovi;  // the sum lines' AOP numbers in the order they are worked out
    bool bezZG;           // balances without the year-closing voucher
    bool zaBrokere;       // asks for full amounts, always by document date
    bool stanje;          // a balance sheet: its title and the "Na dan" date
};

// The statement's recordset, empty: Grupa, Pozicija, AOP, Napomena, Iznos_TG, Iznos_PG.
RecordSet PrazanBilans();

extern const Obrazac kBilansStanja, kBilansStanjaZaBrokere, kBilansUspeha, kBilansUspehaZaBrokere;

}  // namespace zorel::bilansi
