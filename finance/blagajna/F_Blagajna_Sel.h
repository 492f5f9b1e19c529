// F_Blagajna_Sel: the period of the cash-desk register ("Selekcija"), each end left empty for
// none, and a movement kind carried in and out. The caller sets dtOd, dtDo (invalid: none),
// lngVbpId and strVbp, shows it modally and reads them back; blnSelektovati says "Selektuj" was
// pressed.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

class F_Blagajna_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Blagajna_Sel(QWidget* parent = nullptr);

    QDateTime dtOd, dtDo;
    int lngVbpId = 0;
    QString strVbp;

    // A set kind (a tag other than empty and "0") is cleared; otherwise the chooser.
    Q_INVOKABLE void cmdPromena_Click();

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
