// F_OJ_Det: one organisational unit, to add (EditMod 2), change (1) or view (0). The caller sets
// EditMod, Oj_Id (0 for an add) and OJ_Id_Roditelj (the parent), shows it modally and, after an
// add, reads the new Oj_Id (above 0: a unit was added). A change keeps the unit's parent.
#pragma once
#include "masterdata/organizacija/clsOJ.h"
#include "ui/forma/Detalj.h"

class QLabel;

namespace zorel {

class F_OJ_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Oj_Id MEMBER Oj_Id)
    Q_PROPERTY(int OJ_Id_Roditelj MEMBER OJ_Id_Roditelj)

  public:
    explicit F_OJ_Det(QWidget* parent = nullptr);

    int Oj_Id = 0;
    int OJ_Id_Roditelj = 0;

    // Shows the dialog modally; its Oj_Id afterwards.
    static int Prikazi(int editMod, int ojId, int roditelj, QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void ocisti();
    void cmdTip_Click();

    clsOJ oj_;
    int tojId_ = 0;
    QLineEdit* txtSifra;
    QLineEdit* txtNaziv;
    QLineEdit* txtOpis;
    QLineEdit* txtOznaka;
    QLabel* lblTip;
    QPushButton* cmdTip;
};

}  // namespace zorel
