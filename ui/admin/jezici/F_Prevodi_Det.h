// F_Prevodi_Det: one phrase with its translation for one language, to add (EditMod 2), change
// (1) or view (0). The caller sets EditMod, Lbl_Id and Jz_Id, shows it modally and, after an
// add, reads Lbl_Id (above 0 when a phrase was added).
#pragma once
#include "core/jezici/clsJezici.h"
#include "ui/forma/Detalj.h"

namespace zorel {

class F_Prevodi_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Lbl_Id MEMBER Lbl_Id)
    Q_PROPERTY(int Jz_Id MEMBER Jz_Id)

  public:
    explicit F_Prevodi_Det(QWidget* parent = nullptr);

    int Lbl_Id = 0;
    int Jz_Id = 0;

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    clsJezici jezici_;
    QLineEdit* txtFraza;
    QLineEdit* txtPrevod;
};

}  // namespace zorel
