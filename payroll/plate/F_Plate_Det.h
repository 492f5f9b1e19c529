// F_Plate_Det: " Obracun plate", one salary of a run to add (EditMod 2), change (1) or view
// (0). The caller sets EditMod, Op_Id and Plt_Id, shows it modally and reads Plt_Id (the new
// id after an add). Adding opens the employee chooser at once; a newly chosen employment fills
// its ordinal, points and allowances, clears the account and proposes the run's average hour
// value. An employment has one salary in a run.
#pragma once
#include "payroll/plate/clsPlata_BUS.h"
#include "ui/forma/Detalj.h"

namespace zorel {

class VezaPolje;

class F_Plate_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Op_Id MEMBER Op_Id)
    Q_PROPERTY(int Plt_Id MEMBER Plt_Id)

  public:
    explicit F_Plate_Det(QWidget* parent = nullptr);

    int Op_Id = 0;
    int Plt_Id = 0;

    void cmdRadnik_Click();
    void cmdTr_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void ocisti();
    // The first failing check's message and title; false (after "Da" to the account question
    // or a failed check) stops the save.
    bool proveri();
    // Another salary of the run (not Plt_Id) for the chosen employment.
    bool imaDruguPlatu(int radId);

    clsPlata_BUS plata_;
    VezaPolje* radnik_;
    VezaPolje* tr_;
};

}  // namespace zorel
