// clsInternoTrebovanje: internal requisitions ("INTR", Zint_Treb / Sint_Treb), optionally into
// use, with the Part's signatures over DokumentTrebovanja.
#pragma once
#include "stock/trebovanja/DokumentTrebovanja.h"

namespace zorel {

// Holds no state of its own: the code INTR given to the base picks the kind, and the overloads
// here only pack positional arguments into the shared records. The using declarations are needed
// because a method declared here hides the base's overloads of the same name; without them the
// calls below would not find the ones taking a record.
class clsInternoTrebovanje : public DokumentTrebovanja {
  public:
    clsInternoTrebovanje() : DokumentTrebovanja(KodTrebovanja::INTR) {}

    using DokumentTrebovanja::Dodaj;
    using DokumentTrebovanja::DodajStavku;
    using DokumentTrebovanja::Izmeni;
    using DokumentTrebovanja::IzmeniStavku;
    // The leading 0 is the id of a header not yet stored, and the 0 after lngFlId is the work
    // order, which this signature does not take.
    int Dodaj(int lngZlgId, int lngMagId, int lngOjId, int lngFlId, int lngRedBr,
              const QString& strBrDok, const QDateTime& dtDatum, const QString& strNapomena,
              bool blnNaUpotrebu) {
        return Dodaj(napraviTrebovanje(0, lngZlgId, lngMagId, lngOjId, lngFlId, 0, lngRedBr,
                                       strBrDok, dtDatum, strNapomena, blnNaUpotrebu));
    }
    bool Izmeni(int lngZitId, int lngZlgId, int lngMagId, int lngOjId, int lngFlId, int lngRedBr,
                const QString& strBrDok, const QDateTime& dtDatum, const QString& strNapomena,
                bool blnNaUpotrebu) {
        return Izmeni(napraviTrebovanje(lngZitId, lngZlgId, lngMagId, lngOjId, lngFlId, 0, lngRedBr,
                                        strBrDok, dtDatum, strNapomena, blnNaUpotrebu));
    }
    // Fields not named here keep the record's defaults, so id, skart and prodCena go on as 0.
    int DodajStavku(int lngZitId, int lngRobId, int lngRedBr, double dblKolicina, double dblCena) {
        return DodajStavku(StavkaTrebovanja{.zId = lngZitId,
                                            .redBr = lngRedBr,
                                            .robId = lngRobId,
                                            .kolicina = dblKolicina,
                                            .cena = dblCena});
    }
    // The line is found by its own id; zId stays 0 because the signature carries no header id.
    bool IzmeniStavku(int lngSitId, int lngRobId, int lngRedBr, double dblKolicina,
                      double dblCena) {
        return IzmeniStavku(StavkaTrebovanja{.id = lngSitId,
                                             .redBr = lngRedBr,
                                             .robId = lngRobId,
                                             .kolicina = dblKolicina,
                                             .cena = dblCena});
    }
};

}  // namespace zorel
