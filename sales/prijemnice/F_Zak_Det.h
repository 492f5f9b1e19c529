// F_Zak_Det: the goods receipt header dialog (" Prijemnica"). The caller sets EditMod (0 view,
// 1 change, 2 add), Zup_Id (for 0 and 1) and blnInostrana (for 2: the series numbered), shows
// it modally and reads Zup_Id back: the saved receipt, unchanged when nothing was saved. A new
// receipt proposes the series' next ordinal, today's dates, VAT and the firm's only location; a
// posted one keeps its location, warehouse and VAT flag. "Snimi" checks in order: ordinal,
// number, location, warehouse, one supplier, then (not under "BREM") a repeated ordinal of the
// series and year and a repeated number of the supplier and year within the firm. The ordinal is
// taken at save under the numbering lock: a proposal another workstation took meanwhile becomes
// the next free one (said once), a typed one that is taken is refused.
#pragma once
#include "ui/forma/Detalj.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace zorel {

class VezaPolje;

class F_Zak_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zup_Id MEMBER Zup_Id)
    Q_PROPERTY(bool blnInostrana MEMBER blnInostrana)
  public:
    explicit F_Zak_Det(QWidget* parent = nullptr);

    int Zup_Id = 0;
    bool blnInostrana = false;

    // Shown modally; the saved receipt's id afterwards (zupId when none was saved).
    static int Prikazi(int editMod, int zupId, bool inostrana, QWidget* parent = nullptr);

    Q_INVOKABLE void cmdZlg_Click();
    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdFL_Click();
    Q_INVOKABLE void cmdUgovor_Click();
    Q_INVOKABLE void cmdRacun_Click();
    Q_INVOKABLE void cmdRedniBroj_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novo();
    void ucitaj();
    // The check's message, empty when the fields may be saved.
    QString proveri() const;
    // The duplicate checks with their questions; false stops the save.
    bool ponovljeni();
    int godina() const;
    int ceoBroj(const char* kolona) const;

    // The ordinal proposed to a new receipt (0: none): the class gives a taken one left as
    // proposed the next free ordinal and refuses a typed one that is taken.
    int predlozeniRedBr_ = 0;

    QLineEdit *txtRbr, *txtBrDok, *txtKepoRedBr, *txtRbrKalk;
    QPlainTextEdit* txtNapomena;
    QDateEdit *dtpDatum, *dtpDatumPrijema;
    QCheckBox* chkPDV;
    QLabel* lblVrednost;
    VezaPolje *lager_, *magacin_, *pl_, *fl_, *proizvodjac_, *komercijalista_, *ugovor_, *racun_,
        *vn_;
};

}  // namespace zorel
