// F_Interna_Otpremnica_Det: the header dialog of an internal dispatch (" Interna otpremnica").
// The opener sets EditMod (0 view, 1 change, 2 add) and Zio_Id (0 for add), shows it modally
// and reads Zio_Id back. Beside the shared header fields it holds the receiving location
// (lblLagUlaz, shown only in the business kind "BREM"; other kinds keep what the dispatch
// holds), the sales agent (lblFL), the linked internal receipt (lblInternaPrijemnica) and the
// booking date. A new dispatch's ordinal and number count the firm's dispatches outside its own
// location in the computer's year; under per-location numbering the location chooser opens at
// once and a chosen location has a number sequence of its own.
#pragma once
#include "stock/dokumenti/DetaljZaglavlja.h"
#include "stock/interneotpremnice/clsInternaOtpremnica.h"

namespace zorel {

class F_Interna_Otpremnica_Det : public DetaljZaglavlja {
    Q_OBJECT
  public:
    explicit F_Interna_Otpremnica_Det(QWidget* parent = nullptr);

    // The saved dispatch's id after it closes; 0 when nothing was added.
    static int Prikazi(int editMod, int zioId, QWidget* parent = nullptr);

    Q_INVOKABLE void cmdMagacin_Click();
    Q_INVOKABLE void cmdLagUlaz_Click();
    Q_INVOKABLE void cmdFL_Click();
    Q_INVOKABLE void cmdInternaPrijemnica_Click();

    // The first failed check's message (empty: the header may be saved), in the fixed order.
    QString ProveriUnos() const;

  protected:
    void Procitaj() override;
    void Snimi() override;
    void izaberiLager() override;

  private:
    void novo();

    clsInternaOtpremnica cls_;
    VezaPolje *lagerUlaz_, *fl_, *prijemnica_;
    QDateEdit* dtpDatumKnjizenja;
};

}  // namespace zorel
