// F_Isplate_Fizickim_Licima_Sel "Selekcija": the period of the payments register, each end left
// empty for none, and a payment type. The caller sets dtOd, dtDo (invalid: none), lngViflId and
// strVifl, shows it modally and, when blnSelektovati is set, reads them back. "..." beside the
// type clears a set type and otherwise opens the chooser.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

class F_Isplate_Fizickim_Licima_Sel : public OkvirSelekcije {
    Q_OBJECT
    Q_PROPERTY(int lngViflId MEMBER lngViflId)
    Q_PROPERTY(QString strVifl MEMBER strVifl)
    Q_PROPERTY(QDateTime dtOd MEMBER dtOd)
    Q_PROPERTY(QDateTime dtDo MEMBER dtDo)
  public:
    explicit F_Isplate_Fizickim_Licima_Sel(QWidget* parent = nullptr);

    int lngViflId = 0;
    QString strVifl;
    QDateTime dtOd, dtDo;

    Q_INVOKABLE void cmdVrsta_Click();

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
