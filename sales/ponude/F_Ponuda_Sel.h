// F_Ponuda_Sel: the selection of the offer register ("Selekcija"): period (each end may stay
// empty), buyer, article and the two answer flags. The caller sets the values, shows it
// modally and reads them back; blnSelektovati says "Selektuj" was pressed.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

class F_Ponuda_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Ponuda_Sel(QWidget* parent = nullptr);

    int lngPlId = 0;  // 0: any
    QString strPL;
    int lngRobId = 0;  // 0: any
    QString strRoba;
    QDateTime dtOd, dtDo;  // invalid: open
    bool blnOdobrena = false, blnOdbijena = false;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
