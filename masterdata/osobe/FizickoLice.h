// FizickoLice: the record of one natural person and its column table, in the order of
// s_FL_Dodaj. The data layer and the card read the fields from kFizickoLice.
#pragma once
#include "core/Zapis.h"

#include <span>

namespace zorel {

struct FizickoLice {
    int lngMesId = 0, lngOpsId = 0, lngMzId = 0, lngMesIdRodjenja = 0, lngMesIdSUP = 0,
        lngPlIdFirma = 0;
    QString strSifra, strPrezime, strImeOca, strIme, strAdresa, strJMBG, strBrojLK, strLBO;
    QDateTime dtDatumRodjenja;  // invalid or the zero date: none
    QString strTel, strMobilni, strEmail;
    bool blnZaposlen = false, blnPol = false, blnBracnoStanje = false;
    QString strNapomena;

    // The record of the current row of a person list or view.
    static FizickoLice izReda(const RecordSet& rs);
};

using KolonaFL = zapis::Kolona<FizickoLice>;
extern const std::span<const KolonaFL> kFizickoLice;

}  // namespace zorel
