// Pre_DPU_Sel ("Selekcija"): the daily account's stock location ("Lager:" lblLag with its "..."
// cmdLag) and dates (dtpOd "Od:", dtpDo "Do:"). With a register location in the settings the
// chooser offers only the locations linked to it (Zlg_Id_Diskont). The caller sets the values,
// shows it modally and reads them back when blnSelektovati says "Selektuj" was pressed; an empty
// date reads as invalid, no location as 0.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

class Pre_DPU_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit Pre_DPU_Sel(QWidget* parent = nullptr);

    int lngZlgId = 0;
    QString strZlg;  // as stored (Unicode letters)
    QDateTime dtOd, dtDo;

    // "...": the location chooser.
    Q_INVOKABLE void cmdLag_Click();

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
