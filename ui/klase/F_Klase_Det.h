// F_Klase_Det: one class of the metadata, to add (EditMod 2), change (1) or view (0). The caller
// sets EditMod and Kls_Id, shows it modally and, after an add, reads the new Kls_Id.
//
// "Snimi" writes the basic data only; properties, their places in the views, linked
// properties, views, the SQL text per view kind and the class parameters are written at once
// by their own buttons, so a new class gets them after it is saved and opened again.
// The lists are local copies: view kinds -> views -> properties -> the current property's
// fields and linked properties; the SQL text follows the kind and view.
#pragma once
#include "ui/klase/clsKlase.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace zorel {

class LokalnaLista;

class F_Klase_Det : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Kls_Id MEMBER Kls_Id)
    Q_PROPERTY(int EditMod MEMBER EditMod)

  public:
    explicit F_Klase_Det(QWidget* parent = nullptr);
    ~F_Klase_Det() override;

    int Kls_Id = 0;
    int EditMod = 0;

    // The load; runs once, on the first show at the latest.
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;
    void done(int r) override;

  private:
    void procitajKlasu();
    void ucitajVrste();
    void ucitajPrikaze();
    void ucitajSvojstva();
    void prikaziSvojstvo();
    void ucitajVezana();
    void ucitajSQL();
    void ucitajParametre();
    void prikaziParametar();
    int vpId() const;
    int priId() const;

    void cmdSnimi_Click();
    void cmdDodajSvojstvo_Click();
    void cmdBrisiSvojstvo_Click();
    void cmdNapraviSvojstva_Click();
    void cmdTip_Click();
    void cmdSnimiSvojstvo_Click();
    void svojstvoIzmenjeno(int red);
    void aktivnoPrebaceno(int red);
    void cmdDodajVezano_Click();
    void cmdBrisiVezano_Click();
    void cmdDodajPrikaz_Click();
    void cmdIzmeniPrikaz_Click();
    void cmdBrisiPrikaz_Click();
    void cmdSnimiSQL_Click();
    void cmdSnimiParametar_Click();

    clsKlase klase_;
    bool ucitan_ = false;
    bool aktivno_ = false;  // off while a list is rebuilt: moves then load nothing
    int tipId_ = 0;         // the type shown beside "Tip:", 0 for none
    std::unique_ptr<LokalnaLista> vrste_, prikazi_, svojstva_, vezana_, parametri_;

    QTabWidget* SSTab1;
    QGroupBox* frmOsn;
    QLineEdit* txtIme;
    QLineEdit* txtOpis;
    QLineEdit* txtTabela;
    QLineEdit* txtTip;
    QTabWidget* SSTab2;
    QLineEdit* txtSvojIme;
    QLineEdit* txtSvojOpis;
    QLineEdit* txtSvojPolje;
    QLabel* lblTip;
    QLineEdit* txtRbr;
    QLineEdit* txtLabela;
    QLineEdit* txtSirina;
    QCheckBox* chkAktivno;
    QCheckBox* chkZbirno;
    QCheckBox* chkGrupisati;
    QPlainTextEdit* txtSQL;
    QPlainTextEdit* txtSadrzaj;
    QCheckBox* chkOpsti;
    QPushButton* cmdSnimi;
    QPushButton* cmdOdustani;
    QPushButton* cmdIzlaz;
};

}  // namespace zorel
