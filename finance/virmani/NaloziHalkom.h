// The e-banking payment-order file: a header record, a summary record and one item record per
// order, fixed width, single bytes of code page 1250, CR LF after each record and byte 26 at
// the end. Header and summary are 180 characters, items 182.
//
// Values are cleaned of control characters (core/FiksniZapis.h), so each order stays one
// record.
//
// A value that would not fit its right-aligned field, an amount of 0 or less (the amount form
// has no sign) and an account of fewer than 3 characters refuse the whole batch with a message
// naming the row. The summary's total is the sum of the amounts as written.
#pragma once
#include "data/RecordSet.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace zorel::NaloziHalkom {

// The payer side of the file: the chosen account, the firm's name and place.
struct Platilac {
    QString racun;
    QString naziv;
    QString mesto;
};

struct Sastav {
    QByteArray bajtovi;
    QString greska;  // empty when the file could be made
    bool uspeh() const { return greska.isEmpty(); }
};

// The file's bytes for the orders of `rs` from its first row (the cursor is left alone).
Sastav Sastavi(const RecordSet& rs, const Platilac& platilac, const QDate& datum);

// The account in its 18 characters: dashes and spaces dropped, the bank's 3 characters, the
// rest right-aligned in 15 and filled with "0". Empty when it does not fit (fewer than 3
// characters, or more than 15 after the bank's code).
QByteArray Racun(const QString& racun);
// Cents as the file writes an amount: the whole part, then two digits (1250, 007).
QByteArray Iznos(qint64 pare);
// Plain letters: č ć ž š đ (also in their 7-bit forms) to c c z s dj, in code page 1250.
QByteArray BezKvacica(const QString& tekst);

// Writes the bytes under a temporary name and renames it to `putanja` when whole, replacing a
// file of that name; false with the reason when it cannot.
bool Upisi(const QString& putanja, const QByteArray& bajtovi, QString* greska);

}  // namespace zorel::NaloziHalkom
