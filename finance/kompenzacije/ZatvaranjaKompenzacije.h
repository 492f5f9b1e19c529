// What a set-off closes of each document on it. Its sides need not be equal; it settles the
// smaller side's total: the smaller side's lines as they stand, the larger side's in line order
// until they reach that total (the line that crosses it in part, the lines after it nothing).
// The booking values, the open items and the payments of a document read these amounts.
#pragma once
#include <QSqlDatabase>
#include <QString>
#include <vector>

namespace zorel::ZatvaranjaKompenzacije {

// A SELECT of Zkp_Id, Skp_Id, Zur_Id, Zir_Id, Pis_Id, Izlazna (1 for a line on the buyer's
// side) and Iznos (what the line settles), for the lines of the set-offs `uslov` selects (a
// condition on Zag_Komp aliased z; its bindings are the caller's).
QString sql(const QString& uslov);

// One line in cents: its side and what it settles.
struct Stavka {
    int skpId = 0;
    bool izlazna = false;
    qint64 iznos = 0;  // cents as typed, rounded to two decimals
    qint64 zatvara = 0;
};
// The rule on lines in line order: each side's rounded total, the larger side cut to the smaller
// side's total, so that both sides settle the same cents.
void podeli(std::vector<Stavka>& stavke);

// Raises Greska (source `izvor`) when the set-off would close any of its documents by more than
// is open of it besides this set-off, read under the documents' locks (OtvorenoDokumenta).
void Proveri(const QSqlDatabase& db, int zkpId, const QString& izvor);

}  // namespace zorel::ZatvaranjaKompenzacije
