// Komitent: the record of one firm and its column table, in the order of s_Komitenti_Dodaj. The
// procedures, the data layer and the firm's card read the fields from kKomitent.
#pragma once
#include "core/Zapis.h"

#include <span>

namespace zorel {

struct Komitent {
    int lngPlId = 0, lngPjId = 0;
    QString strSifra, strNaziv, strNapomena;
    bool blnMaticnaFirma = false;
    QString strLogo;
    bool blnAktivan = false;
    QDateTime dtDatumPocetka;  // invalid: none

    // The record of the current row of a firm list or view.
    static Komitent izReda(const RecordSet& rs);
};

using KolonaKomitenta = zapis::Kolona<Komitent>;
extern const std::span<const KolonaKomitenta> kKomitent;

}  // namespace zorel
