// F_Povratnica_Kupcu_Sel: the selection of the return registers ("Selekcija"): partner, stock
// location, warehouse (each "..." clears a set value, else chooses) and period (either end may
// stay empty). The caller presets the five values, may recaption the partner's row (lblDet_2,
// "Dobavljac:" for returns to suppliers), shows it modally and reads them back when
// blnSelektovati says "Selektuj" was pressed.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

class F_Povratnica_Kupcu_Sel : public OkvirSelekcije {
    Q_OBJECT
    Q_PROPERTY(int lngPlId MEMBER lngPlId)
    Q_PROPERTY(int lngZlgId MEMBER lngZlgId)
    Q_PROPERTY(int lngMagId MEMBER lngMagId)
    Q_PROPERTY(QDateTime dtOd MEMBER dtOd)
    Q_PROPERTY(QDateTime dtDo MEMBER dtDo)
  public:
    explicit F_Povratnica_Kupcu_Sel(QWidget* parent = nullptr);

    int lngPlId = 0, lngZlgId = 0, lngMagId = 0;  // 0: any
    QDateTime dtOd, dtDo;                         // invalid or the zero date: no bound

    // The partner row's caption, given in the stored letters.
    Q_INVOKABLE void PostaviNatpisPartnera(const QString& natpis);

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
