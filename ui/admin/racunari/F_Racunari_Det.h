// F_Racunari_Det: one computer, to add (EditMod 2), change (1) or view (0). The caller sets
// EditMod and Rac_Id, shows it modally and, after an add, reads the new Rac_Id.
//
// The connection string is shown with its password masked; saving it with the mask still
// standing puts the stored password back, anything else is saved as typed.
#pragma once
#include "core/racunari/clsRacunari.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QLabel;

namespace zorel {

class F_Racunari_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Rac_Id MEMBER Rac_Id)

  public:
    explicit F_Racunari_Det(QWidget* parent = nullptr);

    int Rac_Id = 0;

    // Shows the dialog modally with EditMod and Rac_Id; its Rac_Id afterwards.
    static int Prikazi(int editMod, int racId, QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novi();
    void procitaj();
    void cmdPL_Click();
    void cmdPJ_Click();
    void postaviPravnoLice(int plId, const QString& naziv);
    void postaviJedinicu(int pjId, const QString& naziv);

    clsRacunari racunari_;
    int plId_ = 0;
    int pjId_ = 0;
    QString sacuvanKonString_;  // as stored; never shown

    QLineEdit* txtNaziv;
    QLabel* lblPL;
    QPushButton* cmdPL;
    QLabel* lblPJ;
    QPushButton* cmdPJ;
    QCheckBox* chkServer;
    QLineEdit* txtConnectionString;
    QLineEdit* txtIP;
};

}  // namespace zorel
