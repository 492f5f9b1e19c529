// F_Porudzbenica_Sel: the selection of a register of orders ("Selekcija"): the period, the
// times of day, the partner (lblDet(1) "Kupac:", relabelled by the caller), the article
// (lblDet(0) "Roba:") and whether partners' addresses and phones are shown. The caller sets the
// presets, shows it modally and, when blnSelektovati is true, reads them back; every picker may
// be left empty (an invalid date or time: no bound). The customer order register opens it by
// name and uses every value; the purchase order register hides the address option.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>
#include <QTime>

class QLabel;
class QTimeEdit;

namespace zorel {

class F_Porudzbenica_Sel : public OkvirSelekcije {
    Q_OBJECT
    Q_PROPERTY(int lngPlId MEMBER lngPlId)
    Q_PROPERTY(QString strPL MEMBER strPL)
    Q_PROPERTY(int lngRobId MEMBER lngRobId)
    Q_PROPERTY(QString strRob MEMBER strRob)
    Q_PROPERTY(QDateTime dtOd MEMBER dtOd)
    Q_PROPERTY(QDateTime dtDo MEMBER dtDo)
    Q_PROPERTY(QTime dtVremeOd MEMBER dtVremeOd)
    Q_PROPERTY(QTime dtVremeDo MEMBER dtVremeDo)
    Q_PROPERTY(bool blnPrikazatiAdrese MEMBER blnPrikazatiAdrese)

  public:
    explicit F_Porudzbenica_Sel(QWidget* parent = nullptr);

    int lngPlId = 0, lngRobId = 0;
    QString strPL, strRob;
    QDateTime dtOd, dtDo;
    QTime dtVremeOd, dtVremeDo;
    bool blnPrikazatiAdrese = false;

    // lblDet(i): 0 the article's caption, 1 the partner's.
    QLabel* lblDet(int i) const;
    // The address option with its caption hidden.
    void SakrijAdrese();

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;

  private:
    QTimeEdit* dtpVremeOd;
    QTimeEdit* dtpVremeDo;
};

}  // namespace zorel
