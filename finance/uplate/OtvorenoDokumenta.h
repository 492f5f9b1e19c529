// What is still open of one document that payment links and set-offs close, read inside the
// transaction that is about to close more of it, under the document's lock: on PostgreSQL its
// row is locked (FOR UPDATE) until the transaction ends, so a second workstation closing the
// same document waits and then reads what the first one wrote; SQLite's write transaction
// (BEGIN IMMEDIATE) already holds the whole database.
//
// The document's sides are those of its open item (finance/kartice/OtvoreneStavke.h): its own
// value with every link and posted set-off added to the side it raises. Only documents in
// dinars are bounded: a foreign-currency document's links are dinars at the payment's rate.
#pragma once
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace zorel::OtvorenoDokumenta {

struct Stanje {
    double duguje = 0, potrazuje = 0;
};

// Locks the document's row (the key column of a link, "Zir_Id"; a kind that is not a registered
// link target is not locked) and reads its open item; none when the document has no open item
// in dinars (not a card kind, missing, or in a foreign currency).
std::optional<Stanje> Zakljucaj(const QSqlDatabase& db, const QString& kljuc, int id);

// The key column of the one document a link names (the first of its document columns with an
// id above 0), with that id; an empty column when none.
struct Dokument {
    QString kljuc;
    int id = 0;
};

// Raises Greska (source `izvor`) when raising the document's side by `duguje` (its debit) and
// `potrazuje` (its credit) would take that side past the other one by half a cent or more:
// more than is open. Nothing when the document is not bounded (see above) or neither amount
// is above 0.
void Proveri(const QSqlDatabase& db, const Dokument& d, double duguje, double potrazuje,
             const QString& izvor);

}  // namespace zorel::OtvorenoDokumenta
