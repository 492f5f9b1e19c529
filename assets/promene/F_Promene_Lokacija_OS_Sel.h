// F_Promene_Lokacija_OS_Sel ("Promene lokacija OS - selekcija"): the location-change register's
// conditions: source and target unit (each "..." clears a set one, else chooses), the first and
// last inventory number (cmdOS puts a chosen asset's number into the first) and the period
// (each end may stay empty, the pickers' values taken as they are). The register sets them,
// shows it modally and takes all back when blnSelektovati is true; "Odustani" leaves them.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

class F_Promene_Lokacija_OS_Sel : public OkvirSelekcije {
    Q_OBJECT
    Q_PROPERTY(int lngOjIdIzvor MEMBER lngOjIdIzvor)
    Q_PROPERTY(QString strOjIzvor MEMBER strOjIzvor)
    Q_PROPERTY(int lngOjIdPonor MEMBER lngOjIdPonor)
    Q_PROPERTY(QString strOjPonor MEMBER strOjPonor)
    Q_PROPERTY(QString strInvBrojOd MEMBER strInvBrojOd)
    Q_PROPERTY(QString strInvBrojDo MEMBER strInvBrojDo)
    Q_PROPERTY(QDateTime dtOd MEMBER dtOd)
    Q_PROPERTY(QDateTime dtDo MEMBER dtDo)
  public:
    explicit F_Promene_Lokacija_OS_Sel(QWidget* parent = nullptr);

    // 0: no condition; an invalid date: no limit; empty: no inventory bound.
    int lngOjIdIzvor = 0, lngOjIdPonor = 0;
    QString strOjIzvor, strOjPonor, strInvBrojOd, strInvBrojDo;
    QDateTime dtOd, dtDo;

    Q_INVOKABLE void cmdOS_Click();

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
