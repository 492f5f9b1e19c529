// clsTrebovanje: requisitions of material for production ("TREB", Zag_Treb / Stv_Treb) with the
// Part's signatures over DokumentTrebovanja: the lines made from a product's bill of materials,
// the distribution of the lines over serial numbers, and the posting with a journal ordinal.
#pragma once
#include "stock/trebovanja/DokumentTrebovanja.h"

namespace zorel {

class clsTrebovanje : public DokumentSaNalogom {
  public:
    clsTrebovanje() : DokumentSaNalogom(KodTrebovanja::TREB) {}

    using DokumentTrebovanja::DodajStavku;
    using DokumentTrebovanja::IzmeniStavku;
    int DodajStavku(int lngZtrId, int lngRobId, int lngRedBr, double dblKolicina, double dblCena,
                    double dblSkart);
    bool IzmeniStavku(int lngStrId, int lngRobId, int lngRedBr, double dblKolicina, double dblCena,
                      double dblSkart);

    // The journal ordinal: 0 the next of the year, above 0 that one.
    bool Proknjizi(int& lngZtrId, int& lngDnevRedBr);
    bool Proknjizi(int& lngZtrId) { return proknjizi(lngZtrId, 0); }

    // Adds the material lines of the product's first bill for the quantity of product, priced
    // at the location's averages, numbered after the last line; the material cost per unit of
    // product, 0 without a bill or after a reported error.
    double NapraviStavkeTrebovanja(int lngZtrId, int lngRobId, double dblKolicina);
    // Each line's quantity over its article's serial numbers, largest balance first; a rest
    // left is warned about. False on an error (movements already written stay).
    bool UpisiPromenePoSerijskimBrojevima(int lngZtrId);
    bool ObrisiPromenePoSerijskimBrojevima(int lngZtrId);
};

}  // namespace zorel
