// clsPredajnica: handovers of products from production ("PRED", Zag_Pred / Stv_Pred) with the
// Part's signatures over DokumentTrebovanja. In the client layout KRESIN its posting makes the
// requisition of the products' materials inside its own guard (a failed handover leaves none)
// and posts it after the commit; the requisition remembers its handover, so posting again
// reuses it.
#pragma once
#include "stock/trebovanja/DokumentTrebovanja.h"

namespace zorel {

class clsPredajnica : public DokumentSaNalogom {
  public:
    clsPredajnica() : DokumentSaNalogom(KodTrebovanja::PRED) {}

    using DokumentTrebovanja::DodajStavku;
    using DokumentTrebovanja::IzmeniStavku;
    int DodajStavku(int lngZprId, int lngZsId, int lngRobId, int lngRedBr, double dblKolicina,
                    double dblCena);
    bool IzmeniStavku(int lngSprId, int lngRobId, int lngZsId, int lngRedBr, double dblKolicina,
                      double dblCena, double dblSkart, double dblKolicinaPoruceno);

    // Whether every product of the handover has a bill of materials; one message for each
    // product without one.
    bool ProizvodiImajuSastavnice(int lngZprId);
    // A requisition of the handover's materials in the lager, in one guard: the firm's next
    // ordinal of the year, the next number of width 6, the handover's unit, worker, work order
    // and date, the materials of every product's bill, each product item priced at its material
    // cost. The new requisition's id, or 0.
    int NapraviTrebovanjeULageru(int lngZprId, int lngZlgId);

  protected:
    bool preStavki(int id) override;
    void posleKnjizenja(int id) override;

  private:
    // The KRESIN requisition of the handover: the one made before, or a new one with the
    // materials of every product's bill, each product item priced at its material cost. 0 when
    // a product has no bill or several (one message each), the handover has no location, or
    // on a failure.
    int NapraviTrebovanje(int lngZprId);
    int trebovanjePredajnice(int lngZprId);
    bool proveriSastavnice(const std::vector<StavkaTrebovanja>& stavke, bool jedna);
    int trebovanjeSastavnica(const Trebovanje& t, std::vector<StavkaTrebovanja> stavke);
};

}  // namespace zorel
