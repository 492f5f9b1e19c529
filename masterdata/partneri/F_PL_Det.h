// F_PL_Det: the card of one legal person, " Pravno lice - detaljan pregled". The caller sets
// EditMod (0 view, 1 change, 2 add) and Pl_Id (0 when adding), shows it modally and reads Pl_Id
// back: above 0 it names the partner that was on the card, after an add the new one; it stays 0
// when nothing was saved.
//
// Seven tabs in SSTab1: "Osnovni podaci" (frmOsn), "Dodatni podaci" (frmDodatniPodaci),
// "Vlasnici", "Tekući računi", "Telefoni/E-pošta", "PJ-e" and "Uslovi plaćanja". "Snimi" writes
// the record; the lists on tabs 2 to 5 are written row by row at once, so they are offered only
// once the partner has an id. The first save of an add turns the card into a change of the new
// partner and keeps it open on "Dodatni podaci".
#pragma once
#include "data/RecordSet.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/kontakti/clsTelefoni.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace zorel {

class RecordSetModel;
class KassaSkontoOkvir;
class VezaPolje;

class F_PL_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Pl_Id MEMBER Pl_Id)

  public:
    explicit F_PL_Det(QWidget* parent = nullptr);
    ~F_PL_Det() override;

    int Pl_Id = 0;

    // The "..." buttons of the coded fields. All but the place clear a set field.
    Q_INVOKABLE void cmdMesto_Click();
    Q_INVOKABLE void cmdOpstina_Click();
    Q_INVOKABLE void cmdVpl_Click();
    Q_INVOKABLE void cmdVpr_Click();
    Q_INVOKABLE void cmdTpl_Click();
    Q_INVOKABLE void cmdStatus_Click();
    Q_INVOKABLE void cmdKorisnik_Click();

    // Owners.
    Q_INVOKABLE void cmdDodajVlasnika_Click();
    Q_INVOKABLE void cmdBrisiVlasnika_Click();
    // Accounts: the bank chooser first; the cell buttons "Banka", "Tr_Za_Platu", "Tr_Za_Stampu".
    Q_INVOKABLE void cmdDodaj_Click();
    Q_INVOKABLE void cmdBrisi_Click();
    Q_INVOKABLE void grdRacuni_ButtonClick(int red, const QString& polje);
    // Phones and e-mail addresses; the cell buttons "Fl_Naziv", "Tel_Za_Stampu" of phones and
    // "Oj_Naziv", "Ep_Za_Stampu" of addresses (change mode only).
    Q_INVOKABLE void cmdDodajTelefon_Click();
    Q_INVOKABLE void cmdBrisiTelefon_Click();
    Q_INVOKABLE void cmdDodajEmail_Click();
    Q_INVOKABLE void cmdBrisiEmail_Click();
    Q_INVOKABLE void grdTelefoni_ButtonClick(int red, const QString& polje);
    Q_INVOKABLE void grdEPosta_ButtonClick(int red, const QString& polje);
    // Business units; the cell button "Mes_Naziv".
    Q_INVOKABLE void cmdDodajPL_Click();
    Q_INVOKABLE void cmdBrisiPJ_Click();
    Q_INVOKABLE void grdPJ_ButtonClick(int red, const QString& polje);

  protected:
    void Procitaj() override;  // the opening sequence, again after the first save of an add
    void Snimi() override;

  private:
    // One list tab: its grid, the model over the local copy, the field of the row's id.
    struct Lista {
        QTableView* grid = nullptr;
        RecordSetModel* model = nullptr;
        QString kljuc;
    };

    void ocisti();
    void ucitaj();
    void predloziSifru();
    QString sledecaSifra() const;  // the next free code
    QString predlozenaSifra_;      // the last code the card proposed
    void prikaziSwift();
    bool proveri();
    bool sopstvena() const;  // the partner is the active firm's own legal person
    void posleIzmene();

    // Fills a list from the class's rows, then the row with that id (0: the first) is current.
    void napuniVlasnike(int id = 0);
    void napuniRacune(int id = 0);
    void napuniTelefone(int id = 0);
    void napuniEPoste(int id = 0);
    void napuniPJ(int id = 0);
    static void nadji(Lista& l, int id, const QString& kolona = QString());
    // The row of the local copy as the grid shows it; false out of range.
    static bool red(const Lista& l, int r, RecordSet& rs);
    static int tekuciRed(const Lista& l);
    // Writes the whole row through the owning class; false when refused.
    bool snimiRacun(int r);
    bool snimiTelefon(int r);
    bool snimiEPostu(int r);
    bool snimiPJ(int r);
    // The delete question; true on "Da".
    static bool potvrdi();
    // Puts the cursor into that cell of the row with the id, in edit mode.
    static void urediCeliju(Lista& l, const QString& polje);

    QTabWidget* SSTab1;
    QGroupBox* frmDodatniPodaci;
    QGroupBox* frmVlasnici;
    QGroupBox* frmTekuciRacuni;
    QGroupBox* frmTelefoni;
    QGroupBox* frmPJ;
    QGroupBox* frmUsloviPlacanja;

    QLineEdit* txtSifra;
    QLineEdit* txtStaraSifra;
    QLineEdit* txtNaziv;
    QLineEdit* txtNazivPun;
    VezaPolje* lblMesto;
    VezaPolje* lblOpstina;
    QLineEdit* txtAdresa;
    QLineEdit* txtMaticniBroj;
    QLineEdit* txtRegBroj;
    QLineEdit* txtSifraDel;
    QLineEdit* txtPIB;
    QCheckBox* chkPDV;
    QLineEdit* txtPDV;
    QLineEdit* txtKontakt;
    QCheckBox* chkPoslovniPartner;
    VezaPolje* lblVpl;
    VezaPolje* lblVpr;
    VezaPolje* lblTpl;
    VezaPolje* lblStatus;
    QLineEdit* txtemail;
    QLineEdit* txtWeb;
    QLabel* lblSwift;
    QLineEdit* txtSwift;

    QLineEdit* txtUlica;
    QLineEdit* txtKucniBroj;
    QLineEdit* txtBrojStana;
    QLineEdit* txtSprat;
    QLineEdit* txtNapomena;
    QDateEdit* dtpDatumOsnivanja;
    QDateEdit* dtpDatumRegistracije;
    QLineEdit* txtBrojRegistracije;
    QLineEdit* txtOsnivackiUlog;
    VezaPolje* lblKorisnik;
    QCheckBox* chkPovezanoPL;
    QLineEdit* txtRegBrZdrOs;

    QLineEdit* txtRokPlacanja;
    QLineEdit* txtRabat;
    KassaSkontoOkvir* frmKassaSkonto = nullptr;

    QPushButton* cmdDodajTelefon;
    QPushButton* cmdBrisiTelefon;
    QPushButton* cmdDodajEmail;
    QPushButton* cmdBrisiEmail;

    Lista vlasnici_;
    Lista racuni_;
    Lista telefoni_;
    Lista eposte_;
    Lista pj_;

    clsPravnaLica_BUS pl_;
    clsTekuciRacun tekuciRacun_;
    clsTelefoni telefon_;
};

}  // namespace zorel
