// clsRazduzenje: discharges of loans ("RAZD", Zag_Razduzenje / Stv_Razduzenje), each line naming
// the loan line it takes back, with the Part's signatures over DokumentTrebovanja.
#pragma once
#include "stock/trebovanja/DokumentTrebovanja.h"

namespace zorel {

// Posting and storage come from the base, chosen by the code RAZD; this class adds the overloads
// that carry the loan line's id and the selling price.
class clsRazduzenje : public DokumentBezNaloga {
  public:
    clsRazduzenje() : DokumentBezNaloga(KodTrebovanja::RAZD) {}

    using DokumentTrebovanja::DodajStavku;
    using DokumentTrebovanja::IzmeniStavku;
    // The initializers follow the order of the record's fields, as C++ requires, so srvId comes
    // last although it is the third parameter. Naming each field keeps the neighbouring int ids
    // from being mixed up.
    int DodajStavku(int lngZrzId, int lngRobId, int lngSrvId, int lngRedBr, double dblKolicina,
                    double dblCena, double dblProdCena) {
        return DodajStavku(StavkaTrebovanja{.zId = lngZrzId,
                                            .redBr = lngRedBr,
                                            .robId = lngRobId,
                                            .kolicina = dblKolicina,
                                            .cena = dblCena,
                                            .prodCena = dblProdCena,
                                            .srvId = lngSrvId});
    }
    // Two line ids meet here: lngSrzId is the discharge line being changed, lngSrvId the loan line
    // it takes back.
    bool IzmeniStavku(int lngSrzId, int lngRobId, int lngSrvId, int lngRedBr, double dblKolicina,
                      double dblCena, double dblProdCena) {
        return IzmeniStavku(StavkaTrebovanja{.id = lngSrzId,
                                             .redBr = lngRedBr,
                                             .robId = lngRobId,
                                             .kolicina = dblKolicina,
                                             .cena = dblCena,
                                             .prodCena = dblProdCena,
                                             .srvId = lngSrvId});
    }
};

}  // namespace zorel
