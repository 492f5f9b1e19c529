// F_FL_Det: the card of one natural person. The caller sets EditMod (0 view, 1 change, 2 add)
// and Fl_Id and shows it modally; after an add Fl_Id holds the new person (0 when none was
// made). The person's data are written on "Snimi"; the accounts and phones, on their tabs, are
// written row by row at once, so those tabs are offered only for a person already saved.
#pragma once
#include "ui/forma/Detalj.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace zorel {

class KontaktiOsobe;
class VezaPolje;

class F_FL_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Fl_Id MEMBER Fl_Id)

  public:
    explicit F_FL_Det(QWidget* parent = nullptr);

    int Fl_Id = 0;

    // The "..." buttons of the references.
    Q_INVOKABLE void cmdMesto_Click();
    Q_INVOKABLE void cmdOpstina_Click();
    Q_INVOKABLE void cmdSUP_Click();
    Q_INVOKABLE void cmdMestoRodjenja_Click();
    Q_INVOKABLE void cmdPL_Click();
    // Accounts: add through the bank chooser, delete the current one.
    Q_INVOKABLE void cmdDodaj_Click();
    Q_INVOKABLE void cmdBrisi_Click();
    // The cell button of a flag column ("Tr_PodRacun", "Za_Platu") of an account row.
    Q_INVOKABLE void grdRacuni_ButtonClick(int red, const QString& polje);
    // Phones: add through the type chooser, delete the current one.
    Q_INVOKABLE void cmdDodajTelefon_Click();
    Q_INVOKABLE void cmdBrisiTelefon_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novaOsoba();
    void ucitajOsobu();

    QTabWidget* SSTab1;
    QLineEdit* txtSifra;
    QLineEdit* txtPrezime;
    QLineEdit* txtImeOca;
    QLineEdit* txtIme;
    VezaPolje* lblMesto;
    VezaPolje* lblOpstina;
    QLineEdit* txtAdresa;
    QLineEdit* txtMaticniBroj;
    QLineEdit* txtBrojLK;
    VezaPolje* lblSUP;
    QDateEdit* dtpDatRodj;
    VezaPolje* lblMestoRodjenja;
    QRadioButton* optMuski;
    QRadioButton* optZenski;
    QRadioButton* optUBraku;
    QRadioButton* optVanBraka;
    QCheckBox* chkZaposlen;
    VezaPolje* lblPL;
    QLineEdit* txtTel;
    QLineEdit* txtMob;
    QLineEdit* txtEmail;
    QLineEdit* txtNapomena;
    KontaktiOsobe* kontakti_;
};

}  // namespace zorel
