// F_MLP_Ir_Det (" Maloprodajni racun"): a retail invoice's header entered, changed or viewed,
// and its instalment plan on the tab "Rate". The caller sets EditMod (0 view, 1 change, 2 add)
// and Zim_Id (0 to add), shows it modally and reads Zim_Id: the saved invoice, unchanged when
// nothing was saved. Instalments are written at once, apart from "Snimi", and stay when the
// dialog is left; while viewing they are written only under the change right of the process.
#pragma once
#include "data/RecordSet.h"
#include "ui/forma/Detalj.h"

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace zorel {

class DatumPolje;
class RecordSetModel;
class VezaPolje;
class clsZaglavljeMLPracuna;

class F_MLP_Ir_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zim_Id MEMBER Zim_Id)
  public:
    explicit F_MLP_Ir_Det(QWidget* parent = nullptr);
    ~F_MLP_Ir_Det() override;

    int Zim_Id = 0;

    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdPJKupca_Click();
    Q_INVOKABLE void cmdPjKom_Click();
    Q_INVOKABLE void cmdDodaj_Click();
    Q_INVOKABLE void cmdBrisi_Click();
    Q_INVOKABLE void cmdAlat_Click();
    Q_INVOKABLE void cmdPlanOtplate_Click();

    // The grid's rows (Rata_Id, Rata_Red_Br, Rata_Datum, Rata_Iznos, Placeno, Neplaceno).
    RecordSet& rsRate() { return rsRate_; }
    QTableView* grid() const { return grdRate; }

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novo();
    void ucitaj();
    // The instalments listed again into the grid, its first row current.
    void napuniRate();
    int tekucaRata() const;
    void rataIzmenjena(int red);
    // The instalment commands; while viewing only under the change right (else the user is
    // told so).
    bool mozeRate() const;
    QString proveri() const;

    std::unique_ptr<clsZaglavljeMLPracuna> z_;
    double ucitanaVrednost_ = 0;
    bool rateUPregledu_ = false;  // the grid's cells take edits
    RecordSet rsRate_;
    RecordSetModel* model_;

    QTabWidget* SSTab1;
    QWidget* Frame2;
    QLineEdit *txtRbr, *txtRbrKIF, *txtBrDok, *txtBrFiskIsecka, *txtVrednost;
    QPlainTextEdit* txtNapomena;
    DatumPolje *dtpDatum, *dtpValuta;
    VezaPolje *pl_, *pjKupca_, *pjKom_, *fl_, *prodavac_, *status_;
    QTableView* grdRate;
    QPushButton *cmdPlanOtplate, *cmdDodaj, *cmdBrisi, *cmdAlat;
};

}  // namespace zorel
