// F_Otpremnica_Sel: the selection of the delivery note registers ("Selekcija"): stock location,
// warehouse and period (each end may stay empty). The caller sets the values, shows it modally
// and reads them back when blnSelektovati says "Selektuj" was pressed; lngPlId and lngFlId pass
// through unchanged.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

class F_Otpremnica_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Otpremnica_Sel(QWidget* parent = nullptr);

    int lngZlgId = 0, lngMagId = 0;  // 0: any
    int lngPlId = 0, lngFlId = 0;
    QDateTime dtOd, dtDo;  // invalid: open

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
