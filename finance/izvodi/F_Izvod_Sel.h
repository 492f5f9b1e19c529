// F_Izvod_Sel: the selection of the statement registers ("Selekcija"): the period (an empty
// picker is no bound) and one of the firm's own accounts (0: all). The caller sets the public
// values, shows it modally and reads them back; blnSelektovati says "Selektuj" was pressed.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

class F_Izvod_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Izvod_Sel(QWidget* parent = nullptr);

    int lngTrId = 0;
    QString strTrNaziv;
    QDateTime dtOd, dtDo;  // invalid: no bound

    // A chosen account is cleared; an empty one chosen.
    Q_INVOKABLE void cmdTR_Click();

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
