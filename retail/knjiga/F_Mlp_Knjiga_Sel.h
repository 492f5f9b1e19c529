// F_Mlp_Knjiga_Sel: the selection of the book of retail receipts paid by transfer
// ("Selekcija"): a period, each end left empty for none, and one buyer. The caller sets dtOd,
// dtDo (invalid: none), lngPlId and strPlNaziv, shows it modally and reads them back when
// blnSelektovati is set.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

class F_Mlp_Knjiga_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Mlp_Knjiga_Sel(QWidget* parent = nullptr);

    QDateTime dtOd, dtDo;
    int lngPlId = 0;
    QString strPlNaziv;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
