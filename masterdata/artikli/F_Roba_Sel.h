// F_Roba_Sel: the filter dialog of the articles register: type, group, producer and the
// contracts option. The register sets the six values, shows it modally and applies them when
// blnSelektovati is true; after "Izlaz" they keep what the register gave.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

class QLabel;

namespace zorel {

class F_Roba_Sel : public OkvirSelekcije {
    Q_OBJECT
    Q_PROPERTY(int lngTrId MEMBER lngTrId)
    Q_PROPERTY(int lngGrpId MEMBER lngGrpId)
    Q_PROPERTY(int lngPlId MEMBER lngPlId)
    Q_PROPERTY(QString strProizvodjac MEMBER strProizvodjac)
    Q_PROPERTY(int bytUgovori MEMBER bytUgovori)

  public:
    explicit F_Roba_Sel(QWidget* parent = nullptr);

    int lngTrId = 0;   // 0: any
    int lngGrpId = 0;  // 0: any
    int lngPlId = 0;   // producer (legal person); 0: any
    QString strProizvodjac;
    int bytUgovori = 2;  // 0 "Da", 1 "Ne", 2 "Nebitno"

    Q_INVOKABLE void cmdTip_Click();
    Q_INVOKABLE void cmdGrupa_Click();
    Q_INVOKABLE void cmdPL_Click();

  protected:
    // The load: labels and option from the values.
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;

  private:
    QLabel* lblTip;
    QLabel* lblGrupa;
    QLabel* lblPL;
};

}  // namespace zorel
