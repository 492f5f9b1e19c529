// F_Kartica_Sel: the stock card's selection ("Kartica - SELEKCIJA"): the location, the article
// of that location, the year ("Sve godine" or one of the eleven years up to the current one)
// and the order. The card sets the presets, fills the two labels and shows it modally;
// blnIzbor is true only after "Selektuj".
#pragma once
#include "ui/forma/OkvirSelekcije.h"

class QLabel;

namespace zorel {

class F_Kartica_Sel : public OkvirSelekcije {
    Q_OBJECT
    Q_PROPERTY(int lngZlgId MEMBER lngZlgId)
    Q_PROPERTY(int lngRobId MEMBER lngRobId)
    Q_PROPERTY(int lngGodina MEMBER lngGodina)
    Q_PROPERTY(bool blnIzbor MEMBER blnIzbor)
  public:
    explicit F_Kartica_Sel(QWidget* parent = nullptr);

    int lngZlgId = 0;
    QString strLager;
    int lngRobId = 0;
    QString strRoba;
    int lngGodina = 0;  // 0: every year
    bool blnProdCena = false;
    bool blnPoDatumu = false;
    bool blnIzbor = false;

    // A label's id (its tag) and caption.
    void postaviLager(int id, const QString& naziv);
    void postaviRobu(int id, const QString& naziv);

    Q_INVOKABLE void cmdLager_Click();
    Q_INVOKABLE void cmdRoba_Click();
    Q_INVOKABLE void cmdOdustani_Click();

  protected:
    // The load (once): the years, the preset location and order, then the default location.
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
    void odustani() override;

  private:
    QLabel* lblLager;
    QLabel* lblRoba;
};

}  // namespace zorel
