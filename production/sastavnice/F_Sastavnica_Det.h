// F_Sastavnica_Det: the header of a bill of materials " Sastavnica", to add (EditMod 2),
// change (1) or view (0). The caller sets EditMod and Zs_Id, shows it modally and reads Zs_Id
// afterwards (the saved bill's id). The box "Poslovna tajna:" shows only to a sign-in that may
// see secrets; hidden, it still holds the stored mark, so a change keeps it.
#pragma once
#include "production/sastavnice/clsSastavnica.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace zorel {

class F_Sastavnica_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zs_Id MEMBER Zs_Id)

  public:
    explicit F_Sastavnica_Det(QWidget* parent = nullptr);

    int Zs_Id = 0;

    static int Prikazi(int editMod, int zsId, QWidget* parent = nullptr);

    void cmdRoba_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void predlozi();

    clsSastavnica s_;
    QLineEdit* txtRbr;
    QLabel* lblRoba;
    QLabel* lblJm;
    QLineEdit* txtKolicina;
    QLineEdit* txtNaziv;
    QPlainTextEdit* txtNapomena;
    QLabel* lblPoslovnaTajna;
    QCheckBox* chkPoslovnaTajna;
};

}  // namespace zorel
