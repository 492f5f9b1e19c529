// Izb_Dana: a date or a period, optionally with times of day, on the values of izbori::Dana.
#pragma once
#include "ui/dijalozi/IzbDijalog.h"
#include "ui/dijalozi/Izbori.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QTimeEdit;

namespace zorel {

class Izb_Dana : public IzbDijalog {
    Q_OBJECT
  public:
    explicit Izb_Dana(izbori::Dana& stanje = izbori::dana(), QWidget* parent = nullptr);
    ~Izb_Dana() override;

  protected:
    void pripremi() override;

  private:
    void odaberi();
    void odustani();
    void postaviDatum(QDateEdit* dtp, QCheckBox* chk, const QDateTime& datum, const QDate& zamena);
    QDateTime datum(const QDateEdit* dtp) const;

    izbori::Dana& s_;
    QLabel* lblOd_;
    QLabel* lblDo_;
    QDateEdit* dtpOd_;
    QDateEdit* dtpDo_;
    QCheckBox* chkOd_;
    QCheckBox* chkDo_;
    QTimeEdit* dtpVremeOd_;
    QTimeEdit* dtpVremeDo_;
};

}  // namespace zorel
