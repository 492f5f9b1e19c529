// clsZPopis: the stocktaking header (Zag_Popis), and the surplus and shortage documents made
// from its count. Every member runs on cnBaza and joins the caller's transaction.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct ZaglavljePopisa;

class clsZPopis {
  public:
    int lngZpopId = 0;
    int lngZlgId = 0;  // -1 after PostaviInicSvojstva, 0 for none
    int lngMagId = 0;
    int lngRbr = 0;
    QDateTime datDatum;  // the zero date (invalid) for none
    QString ZlgNaziv, MagNaziv;
    bool blnProdCen = false;
    RecordSet rsLista;

    // A new header: no location or warehouse (-1), the firm's next ordinal of this year,
    // 1 January of this year.
    bool PostaviInicSvojstva();
    // One header with its names; false when there is none or on a failure (nothing changed).
    bool PostaviSvojstva(int lngZpopId);
    // The firm's stocktakings by year and ordinal; "Gre{ka pri osve`avanju." on a failure.
    int NapuniListu();
    // The header's id; 0 refused by the check (message shown), -1 on a failure. A changed
    // ordinal, or one moved into another year, must be free there ("Redni broj ve} postoji !").
    int Izmeni(int lngZpopId);
    // The header with its lines and their serial-number movements, in one guard.
    bool Brisi(int lngZpopId);
    // The new id; 0 refused, -1 on a failure. The ordinal is given here, under the lock of the
    // firm's year of the date: a taken one gives way to the next free one (left in lngRbr).
    int Dodaj();
    // The ordinal's scope: the firm's stocktakings dated in the year of datDatum, `id` left out.
    RedniBroj::Opseg OpsegRednogBroja(int id = 0) const;

    // The documents from a count: one unposted surplus (shortage) of the stocktaking's
    // location, no warehouse, the year's next ordinal, the number ending in the stocktaking
    // year's two digits, its date, with one item for each line counted above (below) its book
    // quantity in article-code order and the serial numbers' movements, whole or nothing. The
    // new document's id; 0 when nothing was made (the failure reported).
    int NapraviVisak(int lngZpopId);
    int NapraviManjak(int lngZpopId);

  private:
    bool ProveriPodatke();
    int odbijenRedniBroj();
    ZaglavljePopisa zapis() const;
    int napravi(int lngZpopId, bool visak);
    DBAccess dba_;
};

}  // namespace zorel
