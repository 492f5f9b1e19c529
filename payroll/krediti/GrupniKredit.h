// GrupniKredit: the record of one group loan, its members in the order of the arguments of
// clsGrupniKrediti::Dodaj; the dialog reads and shows the fields through kGrupniKredit.
#pragma once
#include "core/Zapis.h"

#include <span>

namespace zorel {

struct GrupniKredit {
    int lngPlId = 0, lngRedBr = 0;
    QDateTime dtDatum;
    QString strNaziv;     // 150 characters
    QString strNapomena;  // 250 characters

    // The record of the current row of a group-loan list or view.
    static GrupniKredit izReda(const RecordSet& rs);
};

using KolonaGrupnogKredita = zapis::Kolona<GrupniKredit>;
extern const std::span<const KolonaGrupnogKredita> kGrupniKredit;

}  // namespace zorel
