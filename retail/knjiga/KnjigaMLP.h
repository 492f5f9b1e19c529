// The rows of the book of retail receipts paid by transfer, without widgets: the book's list
// (one row per transfer payment row), a receipt's row as the header dialog left it and as the
// book reads it, and the copy the book's print takes.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>

namespace zorel {

class clsZaglavljeMLPracuna;

namespace MlpKnjiga {

struct Selekcija {
    QDateTime dtOd, dtDo;  // invalid: no bound
    int lngPlId = 0;       // 0: every buyer
};

// The sixteen fields of the list, the first nine those the print reads.
RecordSet NoviSkup();
// The active firm's receipts of the selection with a non-zero transfer payment row, by ordinal.
RecordSet Lista(const Selekcija& sel);
// The book's rows from the header class's book list, by ordinal.
RecordSet IzListe(const RecordSet& lista);
// A receipt's row from the header as loaded: by PostaviSvojstvaZaKnjigu (the transfer amount
// and the linked payments) or by PostaviSvojstva (the whole value and the payment rows' sum);
// Kupac the legal person's name directly followed by the natural person's.
RecordSet Red(const clsZaglavljeMLPracuna& z);
// The rows for the book's print (Red_Br ... Saldo, the first nine fields by position).
RecordSet ZaStampu(const RecordSet& rs);

}  // namespace MlpKnjiga
}  // namespace zorel
