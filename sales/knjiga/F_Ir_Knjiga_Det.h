// F_Ir_Knjiga_Det: one outgoing invoice as a book entry (" Izlazni racun"), to add (EditMod 2),
// change (1) or view (0). The caller sets EditMod, Zir_Id and blnInostrani, shows it modally and
// reads Zir_Id afterwards. Tabs: the header, the revenue lines (written at once; the header then
// takes their sums and common rate) with the outgoing location, and the foreign part (foreign
// series only). After the first save of a new entry the dialog stays open in change mode on the
// revenue lines. A goods invoice keeps its amounts, tax flag, rate and revenue lines read-only;
// an invoice that stands in a pledge keeps its buyer.
#pragma once
#include "sales/knjiga/UnosPoVrednosti.h"
#include "sales/knjiga/clsPrihodi.h"
#include "sales/knjiga/clsZirKnjiga.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTableView;

namespace zorel {

class DatumPolje;

class F_Ir_Knjiga_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zir_Id MEMBER Zir_Id)
    Q_PROPERTY(bool blnInostrani MEMBER blnInostrani)

  public:
    explicit F_Ir_Knjiga_Det(QWidget* parent = nullptr);
    ~F_Ir_Knjiga_Det() override;

    int Zir_Id = 0;
    bool blnInostrani = false;

    // The checks of a save in their order; false (after the message) when one refuses or the
    // save is to stop.
    bool ProveriUnos();

    void cmdPL_Click();
    void cmdPorez_Click();
    void cmdStatus_Click();
    void cmdOJ_Click();
    void cmdPJKomitenta_Click();
    void cmdNacinPlacanja_Click();
    void cmdTR_Click();
    void cmdValuta_Click();
    void cmdLager_Click();

    // The revenue lines (frmPrihodi).
    void cmdDodaj_Click() { frmPrihodi->cmdDodaj_Click(); }
    void cmdBrisi_Click() { frmPrihodi->cmdBrisi_Click(); }
    RecordSet& rsPrihodi() { return frmPrihodi->rs(); }

    QTabWidget* SSTab;
    OkvirPrihoda* frmPrihodi;
    QGroupBox *frmLager, *frmDevizniDeo;
    QLineEdit *txtRbr, *txtBrDok, *txtVrednost, *txtPorez, *txtKurs;
    DatumPolje *dtpDatum, *dtpValuta;
    QLabel *lblPL, *lblPorez, *lblStatus, *lblOJ, *lblPJKomitenta, *lblNacinPlacanja, *lblTR,
        *lblDeponent, *lblLager, *lblValuta;
    QPushButton *cmdPL, *cmdPorez, *cmdStatus, *cmdOJ, *cmdPJKomitenta, *cmdNacinPlacanja, *cmdTR,
        *cmdLager, *cmdValuta;
    QCheckBox *chkImaPorez, *chkStorno, *chkPoklon, *chkZalog, *chkReeksport;
    QPlainTextEdit* txtNapomena;
    QTableView* grdPrihodi;

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void Inicijalizuj();
    void PostaviNoviRacun();
    void PrikaziRacun();
    // The entry from the controls.
    void upisi();
    // The sums of the revenue lines: into the entry (`snimi`), onto the dialog (`prikazi`), the
    // rate button hidden (`sakrij`); nothing without lines.
    void SumirajPrihode(bool snimi, bool prikazi, bool sakrij);
    bool dodajPrihod();

    clsZirKnjiga cls_;
    clsPrihodi prihodi_;
    bool ino_ = false;  // the series of the entry shown
};

}  // namespace zorel
