// Pre_Dnevni_Pazari (" Promet po danima"): the chart of the retail sales of each day of a year
// and month (GrafikoniPrometa::PoDanima), redrawn when either box changes. The location button
// chooses a location or clears the chosen one; on a register with a retail location of its own
// that location is fixed and the button hidden.
#pragma once
#include <QWidget>

class QChartView;
class QComboBox;
class QLabel;
class QPushButton;

namespace zorel {

class Pre_Dnevni_Pazari : public QWidget {
    Q_OBJECT
  public:
    explicit Pre_Dnevni_Pazari(QWidget* parent = nullptr);

    Q_INVOKABLE void Show();
    Q_INVOKABLE void cmdZlg_Click();
    void Nacrtaj();
    int zlgId() const;

    QComboBox *cmbGodina, *cmbMesec;
    QLabel* lblLag;
    QPushButton *cmdZlg, *cmdIzlaz;
    QChartView* Cart;
};

}  // namespace zorel
