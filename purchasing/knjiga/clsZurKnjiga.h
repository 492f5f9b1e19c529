// clsZurKnjiga: the incoming invoice book's header class: the cost split total that the goods
// invoices use, and one invoice loaded, changed and deleted as the partner accounts do it.
#pragma once
#include "data/DBAccess.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsZurKnjiga {
  public:
    int lngZurId = 0, lngPlId = 0, lngFlId = 0;
    int lngRedBr = 0;
    QString strBrDok;
    QDateTime datDatum, datValuta, datDatumKnjizenja, datDatumPDV, datDatumPrijema;
    double dblVrednost = 0;

    // Totals the invoice's cost split into its header: the value and the tax become the sums
    // of the split's rows; an invoice without a split keeps both. False on an error.
    bool SabiranjeTroskova(int lngZurId);

    // A value-only invoice (no items, no stock location) of the active firm from the
    // variables, logged: the supplier (a legal or a natural person), the five dates, the
    // ordinal, the number and the value to the cent. After the supplier, date and number checks
    // (their message, title "Ulazni ra~un", and 0) the new Zur_Id; -1 on a database error.
    int Dodaj();
    // The invoice into the variables; false when it is missing or on an error.
    bool PostaviSvojstva(int lngZurId);
    // The supplier, the number, the dates and the value back to the invoice, after the
    // supplier, date and number checks (their message and 0); the id, -1 on a database error.
    int Izmeni(int lngZurId);
    // The invoice and its journal rows, in one transaction; false (nothing removed) while it
    // is posted or has payment links, and on an error.
    bool Brisi(int lngZurId);

  private:
    DBAccess dba_;
};

}  // namespace zorel
