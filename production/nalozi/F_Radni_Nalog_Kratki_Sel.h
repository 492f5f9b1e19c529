// F_Radni_Nalog_Kratki_Sel: the selection of the short work-order register ("Selekcija"):
// stock location, product and period (either date may be empty). The caller sets the four
// values, shows it modally and takes them back when blnSelektovati is true.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDate>

class QLabel;

namespace zorel {

class F_Radni_Nalog_Kratki_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Radni_Nalog_Kratki_Sel(QWidget* parent = nullptr);

    int lngZlgId = 0, lngRobId = 0;
    QDate dtOd, dtDo;  // invalid: no bound

    Q_INVOKABLE void cmdZlg_Click();
    Q_INVOKABLE void cmdPro_Click();

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;

  private:
    QLabel *lblLag, *lblPro;
};

}  // namespace zorel
