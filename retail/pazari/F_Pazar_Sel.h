// F_Pazar_Sel: the selection of the takings register ("Selekcija"): location, article type, tax
// rate, payment method, card kind, status, period and own or foreign locations. The caller sets
// the public values, shows it modally and reads them back when blnSelektovati is true.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

namespace zorel {

class F_Pazar_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Pazar_Sel(QWidget* parent = nullptr);

    int lngZlgId = 0, lngTrId = 0, lngPorId = 0, lngNplId = 0, lngVpkId = 0, lngSmrId = 0;
    QString strZlg, strTr, strPor, strNpl, strVpk, strSmr;
    QDateTime dtOd, dtDo;  // invalid or the zero date: none
    int lngNasLager = 2;   // 0 own only, 1 foreign only, 2 all

    // The status: the options of the five retail statuses, option n giving status n.
    void cmdStatus_Click();
    // The payment method: a tag "0" counts as set, so it is cleared first.
    void cmdNacinPlacanja_Click();

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
