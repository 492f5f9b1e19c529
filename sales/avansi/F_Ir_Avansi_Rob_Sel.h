// F_Ir_Avansi_Rob_Sel: the selection dialog of the goods-advance register ("Selekcija"):
// buyer, period, area, VAT, domestic or foreign buyers, article and whether to show addresses.
// The caller sets the values, shows it modally and reads them back; "Selektuj" takes the
// controls' values, "Iza|i" leaves them as the caller set them.
#pragma once
#include "sales/avansi/Izbor.h"
#include "sales/avansi/RobniAvansi.h"
#include "ui/forma/OkvirSelekcije.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zorel {

class DatumPolje;

class F_Ir_Avansi_Rob_Sel : public OkvirSelekcije, public avansi::KontroleSelekcije {
    Q_OBJECT

  public:
    explicit F_Ir_Avansi_Rob_Sel(QWidget* parent = nullptr);

    robniAvansi::Selekcija sel;
    int lngPodId = 0;
    QString strPodrucje;
    QString strPDV;  // empty all, "sa" with VAT, "bez" without; another selects no option

    void cmdPL_Click();
    void cmdPodrucje_Click();
    void cmdRoba_Click();

    QLabel* lblRoba = nullptr;
    QPushButton* cmdRoba = nullptr;
    QCheckBox* chkPrikazatiAdrese = nullptr;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
