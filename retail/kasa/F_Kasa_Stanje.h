// F_Kasa_Stanje ("Stanje kase"): the register's cash balance and the day's printed turnover,
// both of today; "Izlaz" closes it.
#pragma once
#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;

namespace zorel {

class clsKasa;
class clsZaglavljeMLPracuna;

class F_Kasa_Stanje : public QDialog {
    Q_OBJECT
  public:
    explicit F_Kasa_Stanje(QWidget* parent = nullptr);
    ~F_Kasa_Stanje() override;

    // The two amounts, on the first show at the latest.
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

  private:
    std::unique_ptr<clsKasa> kasa_;
    std::unique_ptr<clsZaglavljeMLPracuna> z_;
    QLabel* lblDepozit;
    QLabel* lblPromet;
    QPushButton* cmdIzlaz;
    bool ucitan_ = false;
};

}  // namespace zorel
