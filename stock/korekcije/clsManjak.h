// The shortage ("MANJ"), the surplus ("VIS") and the write-off ("RASH") with their positional
// members over DokumentKorekcije.
#pragma once
#include "stock/korekcije/DokumentKorekcije.h"

namespace zorel {

// Shortages and surpluses share their positional members.
class DokumentManjkaIliViska : public DokumentKorekcije {
  public:
    using DokumentKorekcije::Dodaj;
    using DokumentKorekcije::DodajStavku;
    using DokumentKorekcije::DokumentKorekcije;
    using DokumentKorekcije::Izmeni;
    using DokumentKorekcije::IzmeniStavku;
    // The call has one Korekcija argument, so it resolves to the base overload and not back to
    // this one. That works only because of the using-declarations above: a Dodaj declared here
    // would otherwise hide the base's. The three leading ints have the same type, so a swapped
    // pair still compiles.
    int Dodaj(int lngZlgId, int lngMagId, int lngRedBr, const QString& strBrDok,
              const QDateTime& dtDatum, const QString& strNapomena) {
        // Designated initializers must follow the order in which Korekcija declares its fields.
        // The id is not named and keeps the struct's default, since the document does not exist
        // yet.
        return Dodaj(Korekcija{.zlgId = lngZlgId,
                               .magId = lngMagId,
                               .redBr = lngRedBr,
                               .brDok = strBrDok,
                               .datum = dtDatum,
                               .napomena = strNapomena});
    }
    // The document's own id comes first, which moves the other arguments one place on from Dodaj.
    // The write-off flags are not named here, so the record carries their defaults.
    bool Izmeni(int lngId, int lngZlgId, int lngMagId, int lngRedBr, const QString& strBrDok,
                const QDateTime& dtDatum, const QString& strNapomena) {
        return Izmeni(Korekcija{.id = lngId,
                                .zlgId = lngZlgId,
                                .magId = lngMagId,
                                .redBr = lngRedBr,
                                .brDok = strBrDok,
                                .datum = dtDatum,
                                .napomena = strNapomena});
    }
    // The article comes before the ordinal here, while the struct takes them the other way round;
    // the field names sort it out. DodajStavku(7, 12, 3, 2, 50, 60) gives header 7, article 12,
    // ordinal 3, quantity 2, price 50 and selling price 60.
    int DodajStavku(int lngZId, int lngRobId, int lngRedBr, double dblKolicina, double dblCena,
                    double dblProdCena) {
        return DodajStavku(StavkaKorekcije{.zId = lngZId,
                                           .redBr = lngRedBr,
                                           .robId = lngRobId,
                                           .kolicina = dblKolicina,
                                           .cena = dblCena,
                                           .prodCena = dblProdCena});
    }
    // The first argument is the line's id, where DodajStavku takes the header's. The header id is
    // not passed, so zId reaches the base at its default.
    bool IzmeniStavku(int lngId, int lngRobId, int lngRedBr, double dblKolicina, double dblCena,
                      double dblProdCena) {
        return IzmeniStavku(StavkaKorekcije{.id = lngId,
                                            .redBr = lngRedBr,
                                            .robId = lngRobId,
                                            .kolicina = dblKolicina,
                                            .cena = dblCena,
                                            .prodCena = dblProdCena});
    }
};

class clsManjak : public DokumentManjkaIliViska {
  public:
    // This reaches the base through the constructors that DokumentManjkaIliViska inherits; the
    // kind is fixed here and callers cannot choose it.
    clsManjak() : DokumentManjkaIliViska(KodKorekcije::MANJ) {}
};

class clsVisak : public DokumentManjkaIliViska {
  public:
    clsVisak() : DokumentManjkaIliViska(KodKorekcije::VIS) {}
};

// Derives from DokumentKorekcije directly, because its headers carry two more flags and its lines
// two more ids; the shorter positional forms would leave them at their defaults.
class clsRashod : public DokumentKorekcije {
  public:
    clsRashod() : DokumentKorekcije(KodKorekcije::RASH) {}
    using DokumentKorekcije::Dodaj;
    using DokumentKorekcije::DodajStavku;
    using DokumentKorekcije::Izmeni;
    using DokumentKorekcije::IzmeniStavku;
    // The two flags stand before the note and are both bool, so exchanging them compiles
    // unnoticed.
    int Dodaj(int lngZlgId, int lngMagId, int lngRedBr, const QString& strBrDok,
              const QDateTime& dtDatum, bool blnSaReversa, bool blnSaUpotrebe,
              const QString& strNapomena) {
        return Dodaj(Korekcija{.zlgId = lngZlgId,
                               .magId = lngMagId,
                               .redBr = lngRedBr,
                               .brDok = strBrDok,
                               .datum = dtDatum,
                               .napomena = strNapomena,
                               .saReversa = blnSaReversa,
                               .saUpotrebe = blnSaUpotrebe});
    }
    bool Izmeni(int lngId, int lngZlgId, int lngMagId, int lngRedBr, const QString& strBrDok,
                const QDateTime& dtDatum, bool blnSaReversa, bool blnSaUpotrebe,
                const QString& strNapomena) {
        // Both flags are written from the arguments each time, so a caller changing only the note
        // must still pass their current values.
        return Izmeni(Korekcija{.id = lngId,
                                .zlgId = lngZlgId,
                                .magId = lngMagId,
                                .redBr = lngRedBr,
                                .brDok = strBrDok,
                                .datum = dtDatum,
                                .napomena = strNapomena,
                                .saReversa = blnSaReversa,
                                .saUpotrebe = blnSaUpotrebe});
    }
    // Two ids stand between the header and the article, so the article is the fourth argument here
    // and the second for a shortage or surplus.
    int DodajStavku(int lngZrhId, int lngSitId, int lngSrvId, int lngRobId, int lngRedBr,
                    double dblKolicina, double dblCena, double dblProdCena) {
        return DodajStavku(StavkaKorekcije{.zId = lngZrhId,
                                           .redBr = lngRedBr,
                                           .robId = lngRobId,
                                           .sitId = lngSitId,
                                           .srvId = lngSrvId,
                                           .kolicina = dblKolicina,
                                           .cena = dblCena,
                                           .prodCena = dblProdCena});
    }
    bool IzmeniStavku(int lngSrhId, int lngSitId, int lngSrvId, int lngRobId, int lngRedBr,
                      double dblKolicina, double dblCena, double dblProdCena) {
        // As with the other kinds, the line is identified by id alone and zId stays at its
        // default.
        return IzmeniStavku(StavkaKorekcije{.id = lngSrhId,
                                            .redBr = lngRedBr,
                                            .robId = lngRobId,
                                            .sitId = lngSitId,
                                            .srvId = lngSrvId,
                                            .kolicina = dblKolicina,
                                            .cena = dblCena,
                                            .prodCena = dblProdCena});
    }
};

}  // namespace zorel
