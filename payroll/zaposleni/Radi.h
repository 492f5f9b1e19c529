// Radi: the record of one employment and its column table, in the order of the parameters of
// s_Radi_Dodaj from "@FlId" on (the firm is the add's own, the key the change's). The members
// stand in the order of clsRadi::Dodaj's arguments; the procedures, the class and the card read
// the fields from kRadi.
#pragma once
#include "core/Zapis.h"

#include <span>

namespace zorel {

struct Radi {
    int lngFlId = 0, lngRmId = 0, lngRedBr = 0;
    QDateTime dtOd, dtDo;  // invalid or the zero date: none
    double dblStartniOsnov = 0;
    int lngRadniStaz = 0;  // initial seniority in months (years * 12 + months)
    int lngRadniStazDani = 0;
    double dblDodatakNaZvanje = 0, dblDodatakZaUslove = 0, dblAlimentacijaIznos = 0,
           dblAlimentacijaProcenat = 0;
    bool blnOpstinskiSamodoprinos = false, blnMesniSamodoprinos = false;
    double dblSindikalnaClanarina = 0, dblZivotnoOsiguranje = 0, dblProcenatInvalidnosti = 0,
           dblKUPMesecniUlog = 0, dblKUPStanje = 0;
    bool blnDoprinosi80 = false, blnDoprinosi100 = false, blnPripravnikDo30 = false,
         blnMladjiOd30 = false, blnInvalid = false, blnBezPoreza = false, blnOsnivac = false;
    int lngPrijavljenoSati = 8;
    bool blnLKV = false;
    int lngSrId = 0;
    int lngTrId = -1;  // the card sends none: the accounts point to the employment
    int lngSsId = 0, lngSssId = 0, lngOjId = 0, lngPjId = 0, lngPlIdPrethodnaFirma = 0;
    int lngPredefinisaniBrojSati = 0;  // a 16-bit whole number
    QString strSifKart;
    bool blnRadiUViseFirmi = false;
    double dblProcenatStaza = 100;  // a share such as 62.5 is kept whole
    double dblNetoOsnovica = 0, dblBrutoOsnovica = 0;
    QDateTime dtDatumPrethodnogPrestanka;  // invalid or the zero date: none
    bool blnOdredjenoVreme = false;
    QString strLBR;
    int lngGodisnjiOdmor = 0;
    QString strOsnovPrestanka;
    bool blnPenzioner = false, blnPrivPovPoslovi = false;

    // The record of the current row of an employment list or view.
    static Radi izReda(const RecordSet& rs);
};

using KolonaRadi = zapis::Kolona<Radi>;
extern const std::span<const KolonaRadi> kRadi;

}  // namespace zorel
