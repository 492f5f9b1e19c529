// F_ZKN_Sel: the selection of the voucher screen ("Selekcija"): document-date and posting-date
// ranges (a picker left empty is no bound), the document type and the voucher type. The caller
// sets the public values, shows it modally and reads them back; blnSelektovati says
// "Selektuj" was pressed. The two "..." buttons clear a chosen value, else open their chooser,
// and set the public id at once.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

class F_ZKN_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_ZKN_Sel(QWidget* parent = nullptr);

    int lngDokId = 0;
    int lngTknId = 0;
    QString strTkn;
    QDateTime dtOd, dtDo, dtOdKnj, dtDoKnj;  // invalid: no bound

    Q_INVOKABLE void cmdDok_Click();
    Q_INVOKABLE void cmdTkn_Click();

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;

  private:
    void postaviDokument(int dokId);
};

}  // namespace zorel
