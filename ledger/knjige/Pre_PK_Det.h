// Pre_PK_Det (" PK"): one row of the PK book on two tabs ("Osnovni podaci" with PK1..PK8,
// " Osnovni podaci 2" with PK9..PK21b). The caller sets EditMod (0 view, 1 change, 2 add) and
// PK_Id, shows it modally and after an add reads PK_Id (above 0: saved).
#pragma once
#include "ledger/nalozi/clsFin.h"
#include "ui/forma/Detalj.h"

#include <vector>

class QDateEdit;
class QLineEdit;

namespace zorel {

class Pre_PK_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int PK_Id MEMBER PK_Id)
  public:
    explicit Pre_PK_Det(QWidget* parent = nullptr);

    int PK_Id = 0;

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void ocisti();

    clsFin cls_;
    QLineEdit* txtPK1;
    QDateEdit* dtpPK2;
    QLineEdit* txtPK3;
    std::vector<QLineEdit*> iznosi_;  // txtPK4a .. txtPK21b
};

}  // namespace zorel
