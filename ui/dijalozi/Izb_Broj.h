// Izb_Broj: a number typed by the user, on the values of izbori::Broj.
#pragma once
#include "ui/dijalozi/IzbDijalog.h"
#include "ui/dijalozi/Izbori.h"

class QLabel;
class QLineEdit;

namespace zorel {

class Izb_Broj : public IzbDijalog {
    Q_OBJECT
  public:
    explicit Izb_Broj(izbori::Broj& stanje = izbori::broj(), QWidget* parent = nullptr);
    ~Izb_Broj() override;

  protected:
    void pripremi() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void odaberi();
    void odustani();

    izbori::Broj& s_;
    QLineEdit* txtBroj_;
    QLabel* lblNaslov_;
};

}  // namespace zorel
