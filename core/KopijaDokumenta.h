// The copy of a document with its items, and the renumbering of its items: data work that
// business classes and registers share (cnBaza, one transaction; names checked against the
// schema, ids bound).
#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

namespace zorel::modRs {

struct KopijaDokumenta {
    QString kljuc;           // header key column, also the items' link to the header
    QString kljucStavke;     // item key column
    QString zaglavlje;       // header table
    QString stavke;          // item table
    QString rbrZaglavlja;    // header ordinal column (empty: copied as it stands)
    QString rbrStavke;       // item ordinal column (empty: copied as it stands)
    QString oznaka;          // flag column set to true (empty: none)
    QString proknjizeno;     // cleared column set to 0 (empty: none)
    QString negiranaStavka;  // item column copied with its sign changed (empty: none)
    // The header's ordinal, taken inside the copy's transaction (empty: the next of the active
    // firm in the current year).
    std::function<int()> sledeciRbr;
    // An item column that names another item of the same document: pointed at that item's
    // copy (empty: none; a reference outside the document stays as stored).
    QString vezaStavke;
    // Header columns the copy gives a value of its own (a link to another document cleared to
    // Null, a number to 0), after the flags above.
    std::vector<std::pair<QString, QVariant>> ocisti;
    // Further item columns copied with their sign changed.
    QStringList negiraneStavke;
};
// Copies the document `id` with its items and returns the new header's key. The header gets
// the next ordinal of the active firm in the current year, the items 1..n in their key order,
// from one query for the document. The flag is set, the cleared column and every column whose
// name contains "PROKNJIZENO_FIN" cleared, the columns of `ocisti` given their values. Whole or
// nothing: any failure rolls the copy back and raises Greska.
int KopirajDokument(const KopijaDokumenta& d, int id);

// Numbers the column of the document's rows 1..n in their present order, ties (and equal
// values) by the row key (`kljucReda`; empty: the table's primary key), Null values last. One
// UPDATE on cnBaza.
void PrenumerisiStavke(const QString& tabela, const QString& kolona, const QString& kljuc, int id,
                       const QString& kljucReda = QString());

}  // namespace zorel::modRs
