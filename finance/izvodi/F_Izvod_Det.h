// The statement header dialogs: F_Izvod_Det ("Izvod", domestic) and F_Izvod_Devizni_Det
// (" Devizni izvod", foreign currency), one implementation whose differences are the kind's:
// the foreign one adds the currency, needs a rate and never proposes one. The caller sets
// EditMod (0 view, 1 change, 2 add), Ziz_Id and the second-series flag, shows the dialog
// modally and reads Ziz_Id back (the saved statement after a good save).
//
// The posted box changes the posted flag only in service mode, as the forced posting commands
// do; otherwise it shows the flag read-only, so that a posted statement cannot be unticked and
// posted a second time.
#pragma once
#include "finance/izvodi/clsZaglavljeIzvoda.h"
#include "ui/forma/Detalj.h"

#include <QDate>
#include <QString>
#include <initializer_list>
#include <optional>

class QCheckBox;
class QLineEdit;

namespace zorel {

class DatumPolje;
class VezaPolje;

class IzvodDetalj : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Ziz_Id MEMBER Ziz_Id)
  public:
    int Ziz_Id = 0;
    bool blnDrugaSerija = false;  // blnFakturisti / blnGradjevinski
    // Filled in over the defaults of a new statement (the opening-balance transfer).
    struct Predlog {
        int redBr = 0;
        QString brDok;
        QDate datum;
    };
    std::optional<Predlog> predlog;

    Q_INVOKABLE void cmdRacun_Click();
    Q_INVOKABLE void cmdValuta_Click();
    Q_INVOKABLE void cmdSnimi_Click() { Snimi(); }

  protected:
    IzvodDetalj(bool devizni, QWidget* parent);
    void Procitaj() override;
    void Snimi() override;
    void done(int r) override;

  private:
    bool proveri();
    std::initializer_list<const char*> bezKontrola() const;

    bool devizni_;
    clsZaglavljeIzvoda cls_;
    QLineEdit *txtRbr, *txtBrDok, *txtNapomena, *txtKurs;
    DatumPolje* dtpDatum;
    QCheckBox* chkProknjizeno;
    VezaPolje* racun_;
    VezaPolje* valuta_ = nullptr;
};

class F_Izvod_Det : public IzvodDetalj {
    Q_OBJECT
    Q_PROPERTY(bool blnFakturisti MEMBER blnDrugaSerija)
  public:
    explicit F_Izvod_Det(QWidget* parent = nullptr) : IzvodDetalj(false, parent) {}
};

class F_Izvod_Devizni_Det : public IzvodDetalj {
    Q_OBJECT
    Q_PROPERTY(bool blnGradjevinski MEMBER blnDrugaSerija)
  public:
    explicit F_Izvod_Devizni_Det(QWidget* parent = nullptr) : IzvodDetalj(true, parent) {}
};

// The bank account chooser of the active firm's own accounts; the account's id (0 when
// cancelled) and its caption: the bank's name, ": " and the number.
int IzaberiRacunFirme(QString& naziv);

}  // namespace zorel
