// F_Krediti_Sel ("Selekcija"): the loan register's conditions: creditor, loan type, legal-person
// and natural-person user (each "..." clears a set one, else chooses) and the period (each end
// may stay empty). The register sets them, shows it modally and takes all back when
// blnSelektovati is true; "Poništi uslov" empties them and stays; "Odustani" leaves them.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

class F_Krediti_Sel : public OkvirSelekcije {
    Q_OBJECT
    Q_PROPERTY(int lngPlKreditorId MEMBER lngPlKreditorId)
    Q_PROPERTY(int lngVkrId MEMBER lngVkrId)
    Q_PROPERTY(int lngPlKorisnikId MEMBER lngPlKorisnikId)
    Q_PROPERTY(int lngFlKorisnikId MEMBER lngFlKorisnikId)
    Q_PROPERTY(QString strPLKreditor MEMBER strPLKreditor)
    Q_PROPERTY(QString strVkr MEMBER strVkr)
    Q_PROPERTY(QString strPlKorisnik MEMBER strPlKorisnik)
    Q_PROPERTY(QString strFlKorisnik MEMBER strFlKorisnik)
    Q_PROPERTY(QDateTime dtOd MEMBER dtOd)
    Q_PROPERTY(QDateTime dtDo MEMBER dtDo)
  public:
    explicit F_Krediti_Sel(QWidget* parent = nullptr);

    // 0: no condition; an invalid date: no limit.
    int lngPlKreditorId = 0, lngVkrId = 0, lngPlKorisnikId = 0, lngFlKorisnikId = 0;
    QString strPLKreditor, strVkr, strPlKorisnik, strFlKorisnik;
    QDateTime dtOd, dtDo;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
