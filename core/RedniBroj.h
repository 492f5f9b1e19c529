// A document's ordinal taken when the document is added: inside the adding transaction of
// cnBaza the numbering scope (the table, the firm, the series or kind, the year) is locked
// until the transaction ends (a PostgreSQL advisory lock; a SQLite write transaction holds the
// database already), so two workstations that add at once never store the same ordinal. A
// number that is free in the scope is kept as typed; a taken one is replaced by the next free
// one, the highest of the scope plus one.
#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <exception>
#include <functional>
#include <vector>

namespace zorel::RedniBroj {

struct Opseg {
    QString tabela;  // checked against the schema
    QString kolona;  // the ordinal column
    // Columns of the series or kind that bound the scope (equal to the value); the firm's
    // Kom_Id is added when the table has one.
    std::vector<std::pair<QString, QVariant>> serija;
    QString kolonaDatuma;  // empty: every year
    int godina = 0;        // the year of kolonaDatuma that bounds the scope
    QString kljuc;         // the key column, to leave the document itself out (id > 0)
    int id = 0;
    // The lock of a scope that other numbering of the table takes already (the same lock for
    // both); empty: the scope's own.
    std::function<void()> zakljucaj;
};

// The scope's lock (PostgreSQL inside a transaction of cnBaza; nothing elsewhere).
void Zakljucaj(const Opseg& o);
// Another row of the scope has the ordinal.
bool Zauzet(const Opseg& o, int redBr);
// The highest ordinal of the scope plus one; 1 when there is none.
int Sledeci(const Opseg& o);
// In a transaction of cnBaza (Greska when none is in progress): locks the scope, then gives
// redBr when it is free or not above 0 (no ordinal), else Sledeci; with `ponovljen` (the user chose
// to keep a repeated ordinal where that is allowed) redBr as it is. A database failure raises
// Greska.
int Uzmi(const Opseg& o, int redBr, bool ponovljen = false);

// The failure of a write that a unique index refused (both engines).
bool JeDuplikat(const std::exception& e);
// "Redni broj ve} postoji !": what the user is told when a unique index refused an ordinal.
QString PorukaDuplikata();

}  // namespace zorel::RedniBroj
