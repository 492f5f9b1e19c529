// F_MLP_Sel ("Selekcija"): the selection of the retail invoice register. The caller sets dtOd
// and dtDo (invalid: no bound), may rely on lngPlId and strPL kept from the last "Selektuj"
// (also by a new dialog), shows it modally and, when blnSelektovati is true, reads dtOd, dtDo
// and the criteria `uslov` for clsZaglavljeMLPracuna::NapuniListu. "Osveži sve" gives no
// criteria and keeps the dates and the buyer; "Izlaz" leaves blnSelektovati false.
#pragma once
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

class F_MLP_Sel : public OkvirSelekcije {
    Q_OBJECT
    Q_PROPERTY(QDateTime dtOd MEMBER dtOd)
    Q_PROPERTY(QDateTime dtDo MEMBER dtDo)
    Q_PROPERTY(int lngPlId MEMBER lngPlId)
    Q_PROPERTY(QString strPL MEMBER strPL)

  public:
    explicit F_MLP_Sel(QWidget* parent = nullptr);

    QDateTime dtOd, dtDo;
    int lngPlId = 0;  // below 1: none
    QString strPL;
    UslovZim uslov;

    // "PJ izdavanja:": a set unit is cleared; else the firm's units in the selection mode,
    // whose answer is taken as it comes (0, also from a cancelled chooser, is "no unit").
    void cmdPJKomitenta_Click();

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
    void sve() override;
};

}  // namespace zorel
