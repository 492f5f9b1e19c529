// The cash register's exchange file: a SQLite file in place of the Access one, with the sale
// (Racun: Barkod, Cena, kol, Pop) and the supplying firm (Firma: PIB). Opened on a connection
// of its own, never the main one.
#pragma once
#include <QString>
#include <QVector>

namespace zorel::kasa {

struct RedUvozaKase {
    QString barKod;
    double cena = 0, kolicina = 0, popust = 0;
};

struct UvozKase {
    QString pib;  // the first Firma row's PIB; empty without a row
    bool imaFirmu = false;
    QVector<RedUvozaKase> redovi;  // Racun in the order read
};

// Reads both tables; Greska when the file is missing or cannot be read. Every Racun row is
// checked before anything is written (ProveraUvoza, rows numbered from 1 in the order read): the
// price not negative, the quantity not negative, the discount 0 to 100, the line's value and the
// sale's total within what an amount holds; a refusal is Greska of ProveraUvoza::kIzvor naming
// the row. The barcode loses its control characters.
UvozKase ProcitajUvozKase(const QString& putanja);
// Deletes every Racun row; Greska on a failure.
void IsprazniUvozKase(const QString& putanja);

}  // namespace zorel::kasa
