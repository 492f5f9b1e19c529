// The books of a firm's month (MesecFirme) reconciled with each other, each disagreement a text
// naming its two figures and the seed: the card check; every posted document's voucher balanced
// and equal to its booking values; the stock each document moved against what its voucher books
// on the goods accounts of the location's kind; the partners' ledger cards against their
// documents, the partner card against the ledger's partner accounts, the open items and the due
// lists against the card; the VAT calculation by rate against the documents, and the books of
// outgoing and incoming invoices by rate against both; the trade book of the store row by row;
// the daily takings by rate and payment method; the trial balance against the journal.
#pragma once
#include <string>
#include <vector>

class QSqlDatabase;

namespace zorel::test {

class MesecFirme;

// Every disagreement of the month's books, none when they all agree.
std::vector<std::string> ProveriKnjigeMeseca(const QSqlDatabase& db, const MesecFirme& m);

}  // namespace zorel::test
