// F_Operacije_Det: one operation, to add (EditMod 2), change (1) or view (0), on the tabs
// "Osnovni podaci" and "Faze kojima pripada". The caller sets EditMod and Op_Id, shows it
// modally and reads Op_Id afterwards (the new operation's id after an add). The first save of
// a new operation keeps the dialog open in change mode on the phases tab, which is hidden
// until then; its "Dodaj" and "Briši" link and unlink phases at once, in every mode.
#pragma once
#include "production/sifarnici/clsOperacije.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QLabel;
class QTabWidget;
class QTableView;

namespace zorel {

class RecordSetModel;
class VezaPolje;

class F_Operacije_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Op_Id MEMBER Op_Id)

  public:
    explicit F_Operacije_Det(QWidget* parent = nullptr);

    int Op_Id = 0;

    // Shows the dialog modally; its Op_Id afterwards.
    static int Prikazi(int editMod, int opId, QWidget* parent = nullptr);

    void cmdJm_Click();
    void cmdDodajFazu_Click();
    void cmdBrisiFazu_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void predlozi();
    void napuniFaze(int ofId = 0);

    clsOperacije op_;
    QTabWidget* tabOperacija;
    QLineEdit* txtSifra;
    QLineEdit* txtNaziv;
    VezaPolje* lblJm;
    QLineEdit* txtCena;
    QCheckBox* chkFiksan;
    QLineEdit* txtNorma;
    QLineEdit* txtOpis;
    QTableView* grdFaze;
    RecordSetModel* faze_;
};

}  // namespace zorel
