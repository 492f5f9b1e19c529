// F_Virman: one payment order (" Virman") under the captions of the printed form "NALOG ZA
// PRENOS". One instance lives while the program runs: callers fill its boxes, show it modally
// and read blnOdabrano and the boxes afterwards; "Odaberi" and "Odustani" only hide it, so the
// boxes keep their values for the next showing. The account buttons toggle: a box holding a
// chosen account (its Tr_Id in the box's "Tag") is cleared, an empty one opens the account
// chooser, for the active firm (cmdTR) or for lngPlIdPrimaoca (cmdTrPrimaoca, shown only when
// that is above 0).
#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zorel {

class F_Virman : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool blnOdabrano MEMBER blnOdabrano)
    Q_PROPERTY(int lngPlIdPrimaoca MEMBER lngPlIdPrimaoca)

  public:
    static F_Virman& instanca();
    // The Pl_Id of the active firm's legal person; 0 when none.
    static int PlIdFirme();
    explicit F_Virman(QWidget* parent = nullptr);

    bool blnOdabrano = false;
    int lngPlIdPrimaoca = 0;

    QLineEdit* txtDuznik;
    QLineEdit* txtSvrhaPlacanja;
    QLineEdit* txtPrimalac;
    QLineEdit* txtDatumPrijema;
    QLineEdit* txtSifraPlacanja;
    QLineEdit* txtValuta;
    QLineEdit* txtIznos;
    QLineEdit* txtRacunDuznika;
    QLineEdit* txtBrojModelaDuznika;
    QLineEdit* txtPozivNaBrojDuznika;
    QLineEdit* txtRacunPrimaoca;
    QLineEdit* txtBrojModelaPrimaoca;
    QLineEdit* txtPozivNaBrojPrimaoca;
    QLineEdit* txtDatumValute;
    QCheckBox* chkHitno;

    void cmdTR_Click();
    void cmdTrPrimaoca_Click();
    // The unload: lngPlIdPrimaoca and blnOdabrano cleared.
    void Unload();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void racun(QLineEdit* box, int plId);
    bool ucitan_ = false;
    QPushButton* cmdTR;
    QPushButton* cmdTrPrimaoca;
};

}  // namespace zorel
