// F_Zatvaranja_Sel: the selection of the special-closing register ("Selekcija"): a period, each
// end left empty for none, and a partner. The caller sets dtOd, dtDo (invalid: none), lngPlId and
// strPlNaziv, shows it modally and reads them back when blnSelektovati is set.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

class F_Zatvaranja_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Zatvaranja_Sel(QWidget* parent = nullptr);

    QDateTime dtOd, dtDo;
    int lngPlId = 0;
    QString strPlNaziv;

    Q_INVOKABLE void cmdPL_Click();

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
