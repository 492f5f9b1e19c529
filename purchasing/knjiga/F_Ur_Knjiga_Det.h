// F_Ur_Knjiga_Det: one incoming invoice as a book entry (" Ulazni racun"), to add (EditMod 2),
// change (1) or view (0), with the tabs "Osnovni podaci", "Troškovi" (its cost rows, enabled
// once the entry is saved) and "Devizni deo" (foreign series only). The caller sets Zur_Id,
// EditMod and optionally blnInostrani, blnKnjRob and blnKnjFin, shows it modally and reads
// Zur_Id afterwards. A new entry stays open on its cost rows after the first save; a changed
// one closes when saved. An entry that finalises a pre-invoice takes over its payments.
#pragma once
#include <memory>

#include "purchasing/knjiga/KarticaTroskova.h"
#include "purchasing/knjiga/UnosKnjige.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTableView;

namespace zorel {

class DatumPolje;
class RecordSetModel;
class VezaPolje;

class F_Ur_Knjiga_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zur_Id MEMBER Zur_Id)
    Q_PROPERTY(bool blnInostrani MEMBER blnInostrani)
    Q_PROPERTY(bool blnKnjRob MEMBER blnKnjRob)
    Q_PROPERTY(bool blnKnjFin MEMBER blnKnjFin)

  public:
    explicit F_Ur_Knjiga_Det(QWidget* parent = nullptr);
    ~F_Ur_Knjiga_Det() override;

    int Zur_Id = 0;
    bool blnInostrani = false, blnKnjRob = false, blnKnjFin = false;

    // The checks of a save in their order; false (after the message) when one refuses.
    bool ProveriUnos();
    // The cost rows again from the database, the last one current.
    void OsveziTroskove();
    // The rows' sums: into the entry (`snimi`), onto the dialog (`prikazi`), the entry's own
    // buttons (`dugmad`).
    void SaberiTroskove(bool snimi, bool prikazi, bool dugmad);
    RecordSet& rsTroskovi();

    void cmdPL_Click();
    void cmdPJDobavljaca_Click();
    void cmdUP_Click();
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
    void prikaziRacun();
    void postaviTR(int plId);
    void danaPromenjeno();
    void datumPromenjen();
    void pdvPromenjen();
    void upisiTrosak(RecordSet& r);
    bool zakljucanaRoba(const RecordSet& r) const;
    void izmenjenaCelija(int red, int kolona);
    void naTrosak(int utId);
    int tagDobavljaca(bool pravno) const;

    clsZurKnjiga zur_;
    std::unique_ptr<KarticaTroskova> kartica_;
    ZaglavljeTroskova zaglavlje_{};
    int lngZuprIdPocetni = 0;
    bool citanje_ = false;
    RecordSetModel* modelTroskova_;

    QLineEdit *txtRbr, *txtBrDok, *txtDelovodniBroj, *txtDana, *txtVrednost, *txtPorez, *txtKurs,
        *txtInoOsnovica;
    QLabel *lblPL, *lblTR;
    class QPushButton *cmdPL, *cmdDodaj, *cmdBrisi;
    VezaPolje *lblPjDobavljaca, *lblNacinPlacanja, *lblUgovor, *lblRN, *lblOj, *lblUP, *lblTur,
        *lblPorez, *lblValuta;
    DatumPolje *dtpDatum, *dtpDatumPrijema, *dtpValuta, *dtpDatumKnjizenja, *dtpDatumPDV;
    QCheckBox *chkPDV, *chkObracunatPDV, *chkStorno, *chkReeksport;
    QPlainTextEdit* txtNapomena;
    QWidget *frmTroskovi, *frmDevizni;
    QTableView* grdTroskovi;
};

}  // namespace zorel
