// F_Aktivnosti_OS_Sel ("Aktivnosti OS - selekcija"): the activity register's conditions: the
// activity type, the org unit (its code, ":" and its name) and the account (each "..." clears a
// set one, else chooses), the first and last inventory number (cmdOS puts a chosen asset's
// number into the first) and the period (each end may stay empty, a day without its time). The
// register sets them, shows it modally and takes all back when blnSelektovati is true;
// "Odustani" leaves them.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

class F_Aktivnosti_OS_Sel : public OkvirSelekcije {
    Q_OBJECT
    Q_PROPERTY(int lngTaosId MEMBER lngTaosId)
    Q_PROPERTY(QString strTaos MEMBER strTaos)
    Q_PROPERTY(int lngOjId MEMBER lngOjId)
    Q_PROPERTY(QString strOj MEMBER strOj)
    Q_PROPERTY(int lngKonId MEMBER lngKonId)
    Q_PROPERTY(QString strKon MEMBER strKon)
    Q_PROPERTY(QString strInvBrojOd MEMBER strInvBrojOd)
    Q_PROPERTY(QString strInvBrojDo MEMBER strInvBrojDo)
    Q_PROPERTY(QDateTime dtOd MEMBER dtOd)
    Q_PROPERTY(QDateTime dtDo MEMBER dtDo)
  public:
    explicit F_Aktivnosti_OS_Sel(QWidget* parent = nullptr);

    // 0: no condition; an invalid date: no limit; empty: no inventory bound.
    int lngTaosId = 0, lngOjId = 0, lngKonId = 0;
    QString strTaos, strOj, strKon, strInvBrojOd, strInvBrojDo;
    QDateTime dtOd, dtDo;

    Q_INVOKABLE void cmdOS_Click();

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
