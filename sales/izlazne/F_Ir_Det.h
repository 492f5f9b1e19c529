// F_Ir_Det: one outgoing invoice header entered, changed or viewed, on four tabs: the basic
// data, the additional data, the foreign-currency data and the payment terms (the invoice's
// cash-discount rules and payment schedule, written at once, apart from "Snimi"). The caller
// sets EditMod, blnInostrani and, to change or view, Zir_Id; shows it modally and reads Zir_Id
// (the saved invoice, also after the cash-discount copy when the user then leaves).
//
// A caller that fills an invoice beforehand (a delivery note being invoiced) sets EditMod 2 and
// calls PostaviUnapred, which loads the add-mode defaults first and then writes its values.
#pragma once
#include "sales/izlazne/clsZir.h"
#include "ui/forma/Detalj.h"

#include <QDateTime>
#include <QVariantMap>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace zorel {

class DatumPolje;
class KassaSkontoOkvir;
class VezaPolje;
class VremenskeOdredniceOkvir;

class F_Ir_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zir_Id MEMBER Zir_Id)
    Q_PROPERTY(bool blnInostrani MEMBER blnInostrani)
  public:
    explicit F_Ir_Det(QWidget* parent = nullptr);

    int Zir_Id = 0;
    bool blnInostrani = false;

    // The values a caller fills in beforehand (ids of 0 or less, empty dates: left as they are).
    struct Unapred {
        int lngZlgId = 0;
        QString strLager;
        int lngMagId = 0;
        QString strMagacin;  // empty: the warehouse is hidden
        int lngPlId = 0;
        QString strPL;
        int lngPjIdKupca = 0;  // the buyer's unit; 0 none
        QString strPjKupca;
        QDateTime datDatum, datValuta, datDPO;
        QString strMestoIsporuke, strOsnov;
        int imaPorez = -1;  // the VAT flag: 0 or 1; below 0 as the dialog sets it
    };
    void PostaviUnapred(const Unapred& u);
    // The same for a caller that opens the dialog by name: the members by their names.
    Q_INVOKABLE void PostaviUnapred(const QVariantMap& m);

    // Buttons with effects of their own; the other reference buttons toggle or always choose.
    Q_INVOKABLE void cmdLager_Click();
    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdFL_Click();
    Q_INVOKABLE void cmdTR_Click();
    Q_INVOKABLE void cmdBankaPosrednik_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void podrazumevano();
    void ucitajRacun();
    void ocisti();
    // The payment label from the buyer's and the invoice's payments.
    void prikaziUplate();
    void izracunajDane();
    void daniPromenjeni();
    bool proveri();
    // The number check; false when the save stops there.
    bool proveriRedniBroj();
    void upisi();
    void ponudiKasse(int noviId);
    void zakljucaj(bool zakljucano);

    clsZir zir_;
    bool uskladjivanje_ = false;
    QTabWidget* SSTab1;
    QWidget* frmDodatniPodaci;
    QWidget* frmDevizniDeo;
    KassaSkontoOkvir* frmKassasKonto;
    VremenskeOdredniceOkvir* Frame2;
    QWidget* tabUslovi_;

    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    DatumPolje* dtpDatum;
    DatumPolje* dtpValuta;
    QLineEdit* txtDana;
    DatumPolje* dtpDPO;
    VezaPolje* lager_;
    VezaPolje* magacin_;
    VezaPolje* pl_;
    VezaPolje* fl_;
    VezaPolje* pjKupca_;
    VezaPolje* pjKomitenta_;
    VezaPolje* akviziter_;
    VezaPolje* nacinPlacanja_;
    VezaPolje* predracun_;
    VezaPolje* porudzbenica_;
    VezaPolje* ugovor_;
    VezaPolje* tr_;
    VezaPolje* oj_;
    VezaPolje* ol_;
    QCheckBox* chkImaPorez;
    QCheckBox* chkPoklon;
    QLabel* lblNepovezanIznos;

    QLineEdit* txtNacinIsporuke;
    QLineEdit* txtMestoIsporuke;
    QPlainTextEdit* txtOsnov;
    QLineEdit* txtKontaktOsoba;
    QLineEdit* txtOdgovornoLice;
    QPlainTextEdit* txtNapomena;
    QPlainTextEdit* txtNapomenaOPO;
    VezaPolje* tir_;
    VezaPolje* fakturisao_;
    VezaPolje* vozac_;
    VezaPolje* magacioner_;
    QCheckBox* chkZalog;

    VezaPolje* valuta_;
    QLineEdit* txtKurs;
    QLineEdit* txtBrojKontrolnika;
    VezaPolje* bankaPosrednik_;
    QCheckBox* chkReeksport;
};

}  // namespace zorel
