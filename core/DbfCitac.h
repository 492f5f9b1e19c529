// A reader of dBASE III tables (*.dbf) of our own: the fields of the header and the rows in
// file order, texts decoded from Windows-1250 without the trailing blanks that pad them (leading
// blanks stay), numbers as doubles, dates as dates, logical fields as truth values; a blank number
// or date is Null. Rows marked deleted are skipped. Memo fields give their block reference as text.
//
// A file that is not a sound table (too short, a header or record length that does not add up,
// a field of an unknown type, fewer record bytes than the header promises, a value that is not
// what its field holds) is refused as a whole with a description; nothing is read from it.
#pragma once
#include "data/RecordSet.h"

#include <QByteArray>
#include <QString>

namespace zorel::DbfCitac {

struct Rezultat {
    RecordSet redovi;   // closed when the file was refused
    QString greska;     // why it was refused; empty when read
    int obrisanih = 0;  // rows marked deleted, skipped
    bool ok() const { return greska.isEmpty(); }
};

Rezultat Procitaj(const QByteArray& sadrzaj);
// The file at `putanja`, which must be an existing regular file.
Rezultat ProcitajFajl(const QString& putanja);

// A table from its fields (name, type C/N/F/D/L, length, decimals) and rows of texts as they
// go into the file (padded or cut to the field's length): for tests and the benchmark.
struct PoljeDbf {
    QByteArray ime;
    char tip = 'C';
    int duzina = 10;
    int decimala = 0;
};
QByteArray Napravi(const QVector<PoljeDbf>& polja, const QVector<QStringList>& redovi,
                   const QVector<bool>& obrisani = {});

}  // namespace zorel::DbfCitac
