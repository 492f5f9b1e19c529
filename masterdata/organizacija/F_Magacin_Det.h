// F_Magacin_Det: one warehouse of the active firm, to add (EditMod 2), change (1) or view (0).
// The caller sets EditMod and Mag_Id, shows it modally and, after an add, reads the new Mag_Id.
// An add proposes the firm's highest sequence number plus one; a number that another
// warehouse of the firm has is refused.
#pragma once
#include "masterdata/organizacija/clsMagacin.h"
#include "ui/forma/Detalj.h"

class QLabel;

namespace zorel {

class F_Magacin_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Mag_Id MEMBER Mag_Id)

  public:
    explicit F_Magacin_Det(QWidget* parent = nullptr);

    int Mag_Id = 0;

    // Shows the dialog modally; its Mag_Id afterwards.
    static int Prikazi(int editMod, int magId, QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    void Snimi() override;
    void done(int r) override;

  private:
    void ocisti();
    void cmdMesto_Click();
    void cmdOJ_Click();

    clsMagacin magacin_;
    int mesId_ = 0;
    int ojId_ = 0;
    QLineEdit* txtRedniBroj;
    QLineEdit* txtNaziv;
    QLineEdit* txtOpis;
    QLabel* lblMesto;
    QPushButton* cmdMesto;
    QLabel* lblOJ;
    QPushButton* cmdOJ;
};

}  // namespace zorel
