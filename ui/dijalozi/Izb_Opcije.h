// Izb_Opcije: one of up to five options; Izb_Opcije_Chk: any of up to five yes/no options.
#pragma once
#include "ui/dijalozi/IzbDijalog.h"
#include "ui/dijalozi/Izbori.h"

class QCheckBox;
class QRadioButton;

namespace zorel {

// The state must outlive the dialog, since the destructor still writes to it.
class Izb_Opcije : public IzbDijalog {
    Q_OBJECT
  public:
    explicit Izb_Opcije(izbori::Opcije& stanje = izbori::opcije(), QWidget* parent = nullptr);
    ~Izb_Opcije() override;

  protected:
    void pripremi() override;

  private:
    void odaberi();
    void odustani();

    izbori::Opcije& s_;
    // Filled by the constructor; index i stands for option number i + 1.
    QRadioButton* optIzbor_[5];
};

class Izb_Opcije_Chk : public IzbDijalog {
    Q_OBJECT
  public:
    explicit Izb_Opcije_Chk(izbori::OpcijeChk& stanje = izbori::opcijeChk(),
                            QWidget* parent = nullptr);
    ~Izb_Opcije_Chk() override;

  protected:
    void pripremi() override;

  private:
    void odaberi();
    void odustani();

    izbori::OpcijeChk& s_;
    // Index i matches naziv(i) and opcija(i) in the state, with no shift to numbering from 1.
    QCheckBox* chkIzbor_[5];
};

}  // namespace zorel
