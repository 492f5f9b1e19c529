// clsRevers: loans of goods to a debtor ("REV", Zag_Rev / Stv_Rev), with the Part's signatures
// over DokumentTrebovanja; the loan lists are DokumentTrebovanja's.
#pragma once
#include "stock/trebovanja/DokumentTrebovanja.h"

namespace zorel {

// The code REV given to the base selects the loan's tables and its way of moving stock; the
// overloads here add the selling price to each line.
class clsRevers : public DokumentBezNaloga {
  public:
    clsRevers() : DokumentBezNaloga(KodTrebovanja::REV) {}

    using DokumentTrebovanja::DodajStavku;
    using DokumentTrebovanja::IzmeniStavku;
    // A new line has no id yet, so the record's id stays 0 and zId ties it to the loan.
    int DodajStavku(int lngZrvId, int lngRobId, int lngRedBr, double dblKolicina, double dblCena,
                    double dblProdCena) {
        return DodajStavku(StavkaTrebovanja{.zId = lngZrvId,
                                            .redBr = lngRedBr,
                                            .robId = lngRobId,
                                            .kolicina = dblKolicina,
                                            .cena = dblCena,
                                            .prodCena = dblProdCena});
    }
    // Here lngSrvId is the line's own key and goes to id. In clsRazduzenje a parameter of the same
    // name goes to srvId, as a reference to this line.
    bool IzmeniStavku(int lngSrvId, int lngRobId, int lngRedBr, double dblKolicina, double dblCena,
                      double dblProdCena) {
        return IzmeniStavku(StavkaTrebovanja{.id = lngSrvId,
                                             .redBr = lngRedBr,
                                             .robId = lngRobId,
                                             .kolicina = dblKolicina,
                                             .cena = dblCena,
                                             .prodCena = dblProdCena});
    }
};

}  // namespace zorel
