// F_Krediti_Grupni_Det: one group loan, to add (EditMod 2), change (1) or view (0). The caller
// sets EditMod and Gkr_Id, shows it modally and, after an add, reads the new Gkr_Id. Enter saves
// except in the note, where it starts a new line.
#pragma once
#include "payroll/krediti/clsGrupniKrediti.h"
#include "ui/forma/Detalj.h"

class QDateEdit;
class QPlainTextEdit;

namespace zorel {

class VezaPolje;

class F_Krediti_Grupni_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Gkr_Id MEMBER Gkr_Id)

  public:
    explicit F_Krediti_Grupni_Det(QWidget* parent = nullptr);

    int Gkr_Id = 0;

    // Shows the dialog modally with EditMod and Gkr_Id; its Gkr_Id afterwards.
    static int Prikazi(int editMod, int gkrId, QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novi();

    clsGrupniKrediti grupni_;
    QLineEdit* txtRedBr;
    QDateEdit* dtpDatum;
    QLineEdit* txtNaziv;
    QPlainTextEdit* txtOpis;
    VezaPolje* pl_;
};

}  // namespace zorel
