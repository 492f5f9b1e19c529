// F_Interna_Prijemnica_Det: the header dialog of an internal receipt (" Interna prijemnica"). The
// opener sets EditMod (0 view, 1 change, 2 add) and Zip_Id (0 for add), shows it modally and
// reads Zip_Id back. Beside the shared header fields it holds the issuing location (lblLagIzlaz,
// shown only for the layout "BRENVIK" or the business kind "BREM"), the sales agent (lblFL) and
// the ordinal in the trade book (txtKepoRedBr). A new receipt's ordinal and number count the
// firm's receipts outside its own location; under per-location numbering the location chooser
// opens at once and a chosen location has a number sequence of its own.
#pragma once
#include "stock/dokumenti/DetaljZaglavlja.h"
#include "stock/interne/clsInternaPrijemnica.h"

namespace zorel {

class F_Interna_Prijemnica_Det : public DetaljZaglavlja {
    Q_OBJECT
  public:
    explicit F_Interna_Prijemnica_Det(QWidget* parent = nullptr);

    static int Prikazi(int editMod, int zipId, QWidget* parent = nullptr);

    Q_INVOKABLE void cmdMagacin_Click();
    Q_INVOKABLE void cmdLagIzlaz_Click();
    Q_INVOKABLE void cmdFL_Click();

    // The first failed check's message (empty: the header may be saved), in the fixed order.
    QString ProveriUnos() const;

  protected:
    void Procitaj() override;
    void Snimi() override;
    void izaberiLager() override;

  private:
    void novo();

    clsInternaPrijemnica cls_;
    VezaPolje *lagerIzlaz_, *fl_;
    QLineEdit* txtKepoRedBr;
};

}  // namespace zorel
