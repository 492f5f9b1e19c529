// KreditRadnika: the record of one employee loan, its members in the order of the arguments of
// clsKreditiRadnika::Dodaj; the procedures, the class and the dialog read the fields from
// kKreditRadnika.
#pragma once
#include "core/Zapis.h"

#include <span>

namespace zorel {

struct KreditRadnika {
    int lngRedBr = 0;
    QDateTime dtDatum;
    QString strPartija;  // 50 characters
    double dblUkupanDug = 0, dblPreostaliDug = 0;
    int lngUkupnoMeseci = 0, lngPreostaloMeseci = 0;
    double dblPrvaRata = 0, dblOstaleRate = 0;
    QDateTime dtVaziOd;
    bool blnAktivan = true;
    int lngPlId = 0, lngFlId = 0, lngVkrId = 0, lngGkrId = 0, lngTrId = 0, lngTrIdRadnika = 0,
        lngNikId = 0;  // ids of 0 or less are stored as Null

    // The record of the current row of a loan list or view.
    static KreditRadnika izReda(const RecordSet& rs);
};

using KolonaKreditaRadnika = zapis::Kolona<KreditRadnika>;
extern const std::span<const KolonaKreditaRadnika> kKreditRadnika;

}  // namespace zorel
