// F_Pisma_Det (" Knjizno pismo"): one book letter with its lines against incoming and outgoing
// invoices, to add (EditMod 2), change (1) or view (0). The caller sets EditMod and Pis_Id,
// shows it modally and reads Pis_Id afterwards. After the first save of a new letter the dialog
// stays open in change mode on its second tab and shows the invoice-line tabs. The side with an
// amount (debit: the buyer, credit: the supplier) gives the letter its classification; the
// lines are written at once, each line command saving the header first.
#pragma once
#include "data/RecordSet.h"
#include "sales/pisma/clsPismo.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableView;

namespace zorel {

class DatumPolje;
class RecordSetModel;
class VezaPolje;

class F_Pisma_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Pis_Id MEMBER Pis_Id)

  public:
    explicit F_Pisma_Det(QWidget* parent = nullptr);
    ~F_Pisma_Det() override;

    int Pis_Id = 0;

    // Shows the dialog modally with EditMod and Pis_Id; its Pis_Id afterwards.
    static int Prikazi(int editMod, int pisId, QWidget* parent = nullptr);

    void cmdPL_Click();
    void cmdVrsta_Click();
    void cmdPorez_Click();
    void cmdPorezIr_Click();
    void cmdDodajIr_Click();
    void cmdDodajUr_Click();
    void cmdBrisiIr_Click();
    void cmdBrisiUr_Click();
    void cmdFormirajKassu_Click();
    // The cell button of the current line's column (by its field).
    void grdIr_Dugme(const QString& polje);
    void grdUr_Dugme(const QString& polje);
    void UcitajUr();
    void UcitajIr();
    RecordSet& rsUr() { return rsUr_; }
    RecordSet& rsIr() { return rsIr_; }

    QTabWidget* SSTab1;
    QLineEdit *txtRbr, *txtBrDok, *txtOpis, *txtDuguje, *txtPotrazuje, *txtDugujePorez,
        *txtPotrazujePorez;
    QPlainTextEdit* txtNapomena;
    DatumPolje *dtpDatum, *dtpDatumKnjizenja, *dtpValuta;
    QCheckBox *chkPotvrdjenPDV, *chkObracunatPDV;
    VezaPolje *pl_, *vrsta_, *fl_, *tur_, *tipRobe_, *porez_, *tipRobeIr_, *porezIr_;
    QGroupBox *frmDobavljac, *frmKupac, *frmUR, *frmIR;
    QTableView *grdUr, *grdIr;

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void otvori();
    void novo();
    void prikazi();
    // The partner: legal person (kind 1) or natural person (kind 2) and its id; 0 none.
    void postaviPartnera(int vrsta, int id, const QString& naziv);
    // The checks before a save; a line command (zaStavke) may leave both amounts 0.
    bool proveri(bool zaStavke = false);
    // The header as the controls hold it, both sides' classification.
    Pismo izDijaloga() const;
    // ... as the side saves it: the supplier's (cost type, goods type, rate) or the buyer's.
    static Pismo naStrani(Pismo p, bool dobavljac);
    // Change mode's save; false when a save failed.
    bool snimiIzmene();
    // A line command's header: checked and saved first (change mode); false stops the command.
    bool snimiZaglavlje();
    // The side's rate chosen (its tax from the amount when none is typed) or, when set, cleared.
    void izaberiPorez(VezaPolje* v, bool dobavljac);
    void omoguciOkvire();
    int tekuciRed(const QTableView* g) const;
    void irIzmenjen(int red);
    void urIzmenjen(int red);
    void snimiIr(RecordSet& r);
    void snimiUr(RecordSet& r);
    void nadjiIr(int pirId);
    void nadjiUr(int purId);

    clsPismo cls_;
    RecordSet rsUr_, rsIr_;
    RecordSetModel *modelUr_, *modelIr_;
    int partnerVrsta_ = 0, partnerId_ = 0;
    bool ucitaneStavke_ = false;
};

}  // namespace zorel
