// F_Pisma_Sel ("Selekcija"): the selection of the book letter register: partner (cmdPL clears
// a set one, else chooses through F_PL_Izbor), the letters' dates and booking dates (each end
// invalid: open) and two three-way flags, confirmed for VAT and VAT computed (0 yes, 1 no,
// 2 all). The caller sets the values, shows it modally and applies them when blnSelektovati is
// true; "Izađi" leaves them as the caller set them.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

class F_Pisma_Sel : public OkvirSelekcije {
    Q_OBJECT
    Q_PROPERTY(int lngPlId MEMBER lngPlId)
    Q_PROPERTY(QString strPlNaziv MEMBER strPlNaziv)
    Q_PROPERTY(QDateTime dtOd MEMBER dtOd)
    Q_PROPERTY(QDateTime dtDo MEMBER dtDo)
    Q_PROPERTY(QDateTime dtKnjOd MEMBER dtKnjOd)
    Q_PROPERTY(QDateTime dtKnjDo MEMBER dtKnjDo)
    Q_PROPERTY(int bytPotvrdjeno MEMBER bytPotvrdjeno)
    Q_PROPERTY(int bytObracunato MEMBER bytObracunato)
  public:
    explicit F_Pisma_Sel(QWidget* parent = nullptr);

    int lngPlId = 0;
    QString strPlNaziv;
    QDateTime dtOd, dtDo, dtKnjOd, dtKnjDo;
    int bytPotvrdjeno = 2, bytObracunato = 2;

    Q_INVOKABLE void cmdPL_Click();

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
