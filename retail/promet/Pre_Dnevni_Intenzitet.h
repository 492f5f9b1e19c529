// Pre_Dnevni_Intenzitet (" Intenzitet prometa"): the chart of the retail sales of a period by
// hour of the day (GrafikoniPrometa::PoSatima), both dates yesterday at opening, redrawn when
// either changes.
#pragma once
#include <QWidget>

class QChartView;
class QPushButton;

namespace zorel {

class DatumPolje;

class Pre_Dnevni_Intenzitet : public QWidget {
    Q_OBJECT
  public:
    explicit Pre_Dnevni_Intenzitet(QWidget* parent = nullptr);

    Q_INVOKABLE void Show();
    void Nacrtaj();

    DatumPolje *dtpOd, *dtpDo;
    QPushButton* cmdIzlaz;
    QChartView* Cart;
};

}  // namespace zorel
