// F_Ur_Det: the header of one incoming goods invoice entered, changed or viewed ("Ulazni
// racun"), on four pages: the basic data, the currency part (foreign invoices only), the
// dependent costs (invoices that carry them, and costs by type alone) and the invoice's cost
// split. The caller sets EditMod, Zur_Id (0 to add) and blnInostrani, shows it modally and
// reads Zur_Id. A foreign invoice stays open on its dependent costs after its first save. The
// grids write each change at once; under full locking an invoice posted to the ledger keeps
// its cost split as it is.
#pragma once
#include "purchasing/ulazne/clsTroskovi.h"
#include "purchasing/ulazne/clsZur.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace zorel {

class DatumPolje;
class VezaPolje;
class RecordSetModel;

class F_Ur_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zur_Id MEMBER Zur_Id)
    Q_PROPERTY(bool blnInostrani MEMBER blnInostrani)
  public:
    explicit F_Ur_Det(QWidget* parent = nullptr);

    int Zur_Id = 0;
    bool blnInostrani = false;

    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdLager_Click();
    Q_INVOKABLE void cmdUbaciRacun_Click();
    Q_INVOKABLE void cmdSkloniRacun_Click();
    Q_INVOKABLE void cmdOtvoriRacun_Click();
    Q_INVOKABLE void cmdUbaciTrosak_Click();
    Q_INVOKABLE void cmdBrisiCistTrosak_Click();
    Q_INVOKABLE void cmdDodajTrosak_Click();
    Q_INVOKABLE void cmdBrisiTrosak_Click();
    Q_INVOKABLE void Snimi_Click() { Snimi(); }

    QTabWidget* stranice() const { return SSTab1; }
    QTableView* gridZavisnih() const { return grdZavisniTroskovi; }
    QTableView* gridCistih() const { return grdZavisniTroskoviCisti; }
    QTableView* gridTroskova() const { return grdOstaliTroskovi; }

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    bool proveri();
    void upisi();
    void podrazumevano();
    void ucitajRacun();
    void napuniZavisne();
    void napuniTroskove(int utId = 0);
    void zavisniIzmenjen(int red);
    void cistIzmenjen(int red);
    void trosakIzmenjen(int red, const QString& polje);
    bool troskoviZakljucani();
    int izaberiTipTroska();

    clsZur zur_;
    clsZavisniTroskovi zavisni_;
    clsTroskovi troskovi_;

    QTabWidget* SSTab1;
    QLineEdit* txtRbr;
    QLabel* lblPL;
    QPushButton* cmdPL;
    QLineEdit* txtBrDok;
    QLineEdit* txtDelovodniBroj;
    DatumPolje* dtpDatum;
    DatumPolje* dtpValuta;
    DatumPolje* dtpDatumKnjizenja;
    DatumPolje* dtpDatumPDV;
    VezaPolje* lager_;
    VezaPolje* magacin_;
    VezaPolje* ugovor_;
    VezaPolje* valuta_;
    QLineEdit* txtVrednost;
    QPlainTextEdit* txtNapomena;
    QCheckBox* chkPDV;
    QLineEdit* txtRbrKalk;
    QLineEdit* txtBrIzjave;
    DatumPolje* dtpDatIzj;
    QLineEdit* txtRabat;
    QLineEdit* txtZavTr;
    QLineEdit* txtKurs;
    QWidget* frmDevizniDeo;
    QWidget* frmZavisni;
    QWidget* frmOstali;
    QTableView* grdZavisniTroskovi;
    QTableView* grdZavisniTroskoviCisti;
    QTableView* grdOstaliTroskovi;
    QPushButton* cmdUbaciRacun;
    QPushButton* cmdSkloniRacun;
};

}  // namespace zorel
