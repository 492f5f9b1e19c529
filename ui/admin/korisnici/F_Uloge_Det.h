// F_Uloge_Det: one role, to add (EditMod 2), change (1) or view (0). The caller sets EditMod and
// Ulo_Id, shows it modally and reads Ulo_Id afterwards (the new id after an add). Every
// successful save closes it.
#pragma once
#include "core/prijava/clsUloge.h"
#include "ui/forma/Detalj.h"

namespace zorel {

class F_Uloge_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Ulo_Id MEMBER Ulo_Id)

  public:
    explicit F_Uloge_Det(QWidget* parent = nullptr);

    int Ulo_Id = 0;

    // Shows the dialog modally with EditMod and Ulo_Id; its Ulo_Id afterwards.
    static int Prikazi(int editMod, int uloId, QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    clsUloge uloge_;
    QLineEdit* txtSifra;
    QLineEdit* txtNaziv;
};

}  // namespace zorel
