// F_Ur_Avansi_Det: one incoming advance invoice (" Ulazni avansni racun"), to add (EditMod 2),
// change (1) or view (0), with the tabs "Osnovni podaci" and "Troškovi" (its cost rows,
// enabled once the advance is saved). The caller sets Zua_Id, EditMod and, when changing,
// blnKnjFin (posted), shows it modally and reads Zua_Id afterwards. A new advance saved without
// a cost type stays open in change mode on its cost rows; every cost row is written at once and
// the header follows the rows' sums.
#pragma once
#include "purchasing/avansi/clsZurAvansi.h"
#include "purchasing/knjiga/KarticaTroskova.h"
#include "ui/forma/Detalj.h"

#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace zorel {

class DatumPolje;
class RecordSetModel;
class VezaPolje;

class F_Ur_Avansi_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zua_Id MEMBER Zua_Id)
    Q_PROPERTY(bool blnKnjFin MEMBER blnKnjFin)

  public:
    explicit F_Ur_Avansi_Det(QWidget* parent = nullptr);
    ~F_Ur_Avansi_Det() override;

    int Zua_Id = 0;
    bool blnKnjFin = false;

    // The checks of a save in their order; false (after the message) when one refuses.
    bool ProveriUnos();
    // The cost rows again from the database, the last one current.
    void NapuniTroskove();
    // The rows' sums: into the advance (`snimi`), onto the dialog (`prikazi`), the header's
    // rate and cost type buttons (`dugmad`). Nothing without rows.
    void SumirajTroskove(bool snimi, bool prikazi, bool dugmad);
    RecordSet& rsTroskovi();

    void cmdPL_Click();
    void cmdUgovor_Click();
    void cmdPorez_Click();
    void cmdDodaj_Click();
    void cmdBrisi_Click();
    // A cell button of the cost rows' grid, by its column's field.
    void DugmeTroska(const QString& polje, int red);

    QTabWidget* SSTab;

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void pripremi();
    void novi();
    void prikaziAvans();
    void pdvPromenjen();
    void upisiTrosak(RecordSet& r);
    void izmenjenaCelija(int red, int kolona);
    void posleTroska(int uatId);

    clsZurAvansi zua_;
    std::unique_ptr<KarticaTroskova> kartica_;
    ZaglavljeTroskova zaglavlje_{};
    bool citanje_ = false;
    RecordSetModel* modelTroskova_;

    QLineEdit *txtRbr, *txtBrDok, *txtVrednost, *txtPorez;
    QLabel* lblTR;
    QPushButton *cmdDodaj, *cmdBrisi;
    VezaPolje *lblPL, *lblUgovor, *lblTur, *lblPorez;
    DatumPolje* dtpDatum;
    QCheckBox* chkPDV;
    QPlainTextEdit* txtNapomena;
    QWidget* frmTekuciRacuni;
    QTableView* grdTroskovi;
};

}  // namespace zorel
