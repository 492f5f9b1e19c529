// F_Obracun_Kamata_Sel: the selection of the interest register ("Selekcija"): one partner, legal
// or natural, and a period whose ends may be left empty. The caller sets the six values, shows
// it modally and reads them back when blnSelektovati ("Selektuj" pressed). "..." clears a shown
// partner, else opens the chooser of all partners.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

class F_Obracun_Kamata_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Obracun_Kamata_Sel(QWidget* parent = nullptr);

    int lngPlId = 0, lngFlId = 0;
    QString strPlNaziv, strFlNaziv;
    QDateTime dtOd, dtDo;  // invalid: no bound

    Q_INVOKABLE void cmdPartner_Click();

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
