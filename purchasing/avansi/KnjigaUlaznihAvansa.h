// The book of incoming advances without its window: the view of the selection (the advances
// with their cost rows read once, keyed by advance), one advance's row as the book rewrites it
// after a command, the VAT control check, the list print's rows and the statutory book's rows.
#pragma once
#include "data/RecordSet.h"
#include "purchasing/knjiga/KnjigaUlaznih.h"

#include <QHash>
#include <QString>
#include <QVector>

namespace zorel::knjigaUlaznihAvansa {

// One cost row of an advance as the book reads it.
struct Trosak {
    int turId = 0, trId = 0, porId = 0;
    bool imaStopu = false;
    double stopa = 0, iznos = 0, porez = 0;
    bool odbija = false;  // the cost type's VAT is deductible
    QString oznaka;       // the cost type's mark followed by the goods type's
};
using Troskovi = QHash<int, QVector<Trosak>>;  // by Zua_Id, in the rows' order

// The cost rows of one advance, or of every advance of the firm with 0, in one read.
Troskovi ProcitajTroskove(int zuaId);

// The empty view: Zua_ID ... Broj_Troskova.
RecordSet NoviPregled();

// A row of clsZurAvansi::NapuniListu against the selection (the rate decides only for an
// advance without cost rows).
bool ProveriUslove(const SelekcijaKnjigeUR& sel, const RecordSet& red);

// The deduction mark from the advance's rows by cost or goods type: "*", "x" or empty.
QString OznakaOdbijanja(const QVector<Trosak>& troskovi);

// The view of the selection in ordinal order; under a chosen rate the amounts are the part at
// that rate and an advance with nothing at it is left out. The cost rows read for it are
// handed back through `troskovi` when given.
RecordSet NapuniPregled(const SelekcijaKnjigeUR& sel, Troskovi* troskovi = nullptr);

// The advance as the view's row after a command (rates of its rate groups, each with a leading
// blank, when there are several); a closed set when it cannot be read.
RecordSet Red(int zuaId);

// The rows whose VAT differs from value x rate / (100 + rate) in cents: Naziv the ordinal,
// Vrednost the stored VAT less the computed one.
RecordSet KontrolaUnosa(const RecordSet& pregled, const Troskovi& troskovi);

// The view in the fields of rptKnjigaUR.
RecordSet ZaListu(const RecordSet& pregled);

// The statutory book's rows (rptKPR), one per row of the view in its order.
RecordSet ZaKPR(const RecordSet& pregled, const Troskovi& troskovi);

// The period text of the statutory book; empty when neither date is set.
QString Razdoblje(const SelekcijaKnjigeUR& sel);

}  // namespace zorel::knjigaUlaznihAvansa
