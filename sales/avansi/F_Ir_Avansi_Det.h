// F_Ir_Avansi_Det: one outgoing advance by value (" Izlazni avansni racun"), to add
// (EditMod 2), change (1) or view (0). The caller sets EditMod, Zia_Id and blnInostrani, shows
// it modally and reads Zia_Id afterwards. The first tab holds the header; the second the
// revenue lines, written at once, after which the header takes their sums and their common
// rate. After the first save of a new advance the dialog stays open in change mode on the
// revenue lines. A goods advance keeps its amounts, rate and revenue lines read-only here.
#pragma once
#include "data/RecordSet.h"
#include "sales/avansi/clsAvansniPrihodi.h"
#include "sales/avansi/clsZirAvansi.h"
#include "sales/knjiga/UnosPoVrednosti.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTableView;

namespace zorel {

class DatumPolje;

class F_Ir_Avansi_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zia_Id MEMBER Zia_Id)
    Q_PROPERTY(bool blnInostrani MEMBER blnInostrani)

  public:
    explicit F_Ir_Avansi_Det(QWidget* parent = nullptr);
    ~F_Ir_Avansi_Det() override;

    int Zia_Id = 0;
    bool blnInostrani = false;

    // Shows the dialog modally; its Zia_Id afterwards.
    static int Prikazi(int editMod, int ziaId, bool inostrani, QWidget* parent = nullptr);

    void cmdPL_Click();
    void cmdPorez_Click();
    // The revenue lines (frmPrihodi).
    void cmdDodaj_Click() { frmPrihodi->cmdDodaj_Click(); }
    void cmdBrisi_Click() { frmPrihodi->cmdBrisi_Click(); }
    void TipRobe_Click() { frmPrihodi->TipRobe_Click(); }
    void Stopa_Click() { frmPrihodi->Stopa_Click(); }
    void PrihodIzmenjen() { frmPrihodi->PrihodIzmenjen(); }
    RecordSet& rsPrihodi() { return frmPrihodi->rs(); }
    void PostaviPrihod(int red) { frmPrihodi->PostaviPrihod(red); }

    QTabWidget* SSTab;
    OkvirPrihoda* frmPrihodi;
    QLineEdit *txtRbr, *txtBrDok, *txtVrednost, *txtPorez;
    DatumPolje* dtpDatum;
    QLabel *lblPL, *lblPorez;
    QPushButton *cmdPL, *cmdPorez, *cmdDodaj, *cmdBrisi;
    QCheckBox* chkImaPorez;
    QPlainTextEdit* txtNapomena;
    QTableView* grdPrihodi;

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void otvori();
    void novi();
    void procitaj();
    // The totals of the revenue lines: saved into the header when `snimi`, then shown; nothing
    // without lines.
    void ukupno(bool snimi);
    // True when the save may go on (the ordinal is free, or "Ne" keeps it).
    bool proveriRedniBroj(int redBr, const QDate& dan);

    clsZirAvansi cls_;
    clsAvansniPrihodi prihodi_;
};

}  // namespace zorel
