// F_Zipr_Det: one pre-invoice header added, changed or viewed (" Predracun"), on the tabs of the
// basic data, the foreign-currency data and the payment terms (its payment schedule, written
// line by line at once). The caller sets EditMod (0 view, 1 change, 2 add), Zipr_Id and, for a
// retail pre-invoice (no stock location), blnMlp; shows it modally and reads Zipr_Id back. After
// the first add the dialog stays open in change mode on the payment terms; a change that is
// refused or fails keeps it open with what was typed. View mode locks every tab but the terms.
#pragma once
#include "sales/predracuni/clsIzlazniPredracun.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace zorel {

class DatumPolje;
class VezaPolje;
class VremenskeOdredniceOkvir;

class F_Zipr_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zipr_Id MEMBER Zipr_Id)
    Q_PROPERTY(bool blnMlp MEMBER blnMlp)
  public:
    explicit F_Zipr_Det(QWidget* parent = nullptr);

    int Zipr_Id = 0;
    bool blnMlp = false;

    // Shows the dialog modally; the pre-invoice's id afterwards (0: none was added).
    static int Prikazi(int editMod, int ziprId, bool mlp, QWidget* parent = nullptr);

    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdFL_Click();
    Q_INVOKABLE void cmdLager_Click();
    Q_INVOKABLE void cmdTR_Click();

    QTabWidget* tabovi() const { return SSTab1; }
    VremenskeOdredniceOkvir* uslovi() const { return Frame2; }

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void predlog();
    void ucitaj();
    bool proveri();

    clsIzlazniPredracun cls_;
    QTabWidget* SSTab1;
    QWidget* frmDevizniDeo;
    VremenskeOdredniceOkvir* Frame2;
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    DatumPolje* dtpDatum;
    DatumPolje* dtpValuta;
    DatumPolje* dtpRokVazenja;
    QLineEdit* txtVrednost;
    QLineEdit* txtNacinIsporuke;
    QLineEdit* txtMestoIsporuke;
    QLineEdit* txtOsnov;
    QLineEdit* txtKontaktOsoba;
    QCheckBox* chkImaPorez;
    QPlainTextEdit* txtNapomena;
    QLineEdit* txtKurs;
    VezaPolje* pl_;
    VezaPolje* fl_;
    VezaPolje* lager_;
    VezaPolje* magacin_;
    VezaPolje* nacinPlacanja_;
    VezaPolje* tr_;
    VezaPolje* valuta_;
};

}  // namespace zorel
