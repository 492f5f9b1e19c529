// Pre_Dnevni_Promet_Maloprodaje_Sel ("Selekcija"): the selection of the retail turnover report.
// The caller sets the values, shows it modally and, when blnSelektovati is set, reads them back.
// The user always starts empty; on a register with a retail location of its own
// (lngZlgRedBr above 0) the location cannot be changed and "Poništi uslov" is hidden.
// "Poništi uslov": no location, this year, both times 00:00, no user, services shown; the
// status stays. An empty date reads as the zero date.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

// The turnover's selection: location (0 all), period, times of day (the time part used), user,
// status of the invoices (0 all) and whether services are shown.
struct SelekcijaPrometaMlp {
    int lngZlgId = 0;
    QString strZlg;
    QDateTime dtOd, dtDo, dtVremeOd, dtVremeDo;
    int lngKorId = 0;
    QString strKor;
    int lngSmrId = 0;
    QString strSmr;
    bool blnUsluge = true;
};

class Pre_Dnevni_Promet_Maloprodaje_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit Pre_Dnevni_Promet_Maloprodaje_Sel(QWidget* parent = nullptr);

    SelekcijaPrometaMlp sel;

    // "..." of the location: retail locations only; cancelled keeps the shown one.
    void cmdZlg_Click();
    // "..." of the user: a shown user is cleared, else the waiter sign-in.
    void cmdKor_Click();

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
    void sve() override;
};

}  // namespace zorel
