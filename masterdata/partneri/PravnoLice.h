// PravnoLice: the record of one legal person and its column table, in the order of s_PL_Dodaj.
// The procedures, the data layer and the card all read the fields from kPravnoLice.
#pragma once
#include "core/Zapis.h"

#include <span>

namespace zorel {

struct PravnoLice {
    QString strSifra, strStaraSifra, strNaziv, strNazivPun, strAdresa, strUlica, strKucniBroj,
        strSprat, strBrojStana, strMaticniBroj, strRegistarskiBroj, strSifraDelatnosti, strPIB,
        strPDV, strEmail, strWeb, strNapomena;
    int lngVplId = 0, lngVprId = 0, lngTplId = 0, lngMesId = 0, lngOpsId = 0, lngSplId = 0;
    bool blnPDV = false, blnPoslovniPartner = false;
    QString strKontaktOsoba;
    QDateTime dtDatumOsnivanja, dtDatumRegistracije;  // invalid: none
    QString strBrojRegistracije;
    double dblOsnivackiUlog = 0;
    int lngKorId = 0;
    bool blnPovezanoPL = false;
    int lngAdrId = 0;
    double dblRabat = 0;
    QString strSwift;
    int lngRokPlacanja = 0;
    QString strRegBrZdrOs;

    // The record of the current row of a partner list or view.
    static PravnoLice izReda(const RecordSet& rs);
};

using KolonaPL = zapis::Kolona<PravnoLice>;
// s_PL_Izmeni passes @AdrId before @PovezanoPL.
extern const std::span<const KolonaPL> kPravnoLice;

}  // namespace zorel
