// F_Obracun_Kamata_Det: the header of one interest calculation (" Obracun kamata"), with the
// payments typed into a service calculation ("Uplate") and the calculation's agreed rates
// ("Dogovorne kamatne stope"). The caller sets blnInterni, EditMod and Zok_Id, shows it modally
// and reads Zok_Id back. Payments and rates are written as they are typed and need a saved
// header; the header is written by "Snimi". The invoice and instalment choosers are opened by
// name (F_IR_Izbor, F_Rate_Izbor); a second click on a chooser button clears the choice.
#pragma once
#include "finance/kamate/clsObracunKamata.h"
#include "masterdata/valute/clsKamatneStope.h"
#include "ui/forma/Detalj.h"

#include <array>

class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace zorel {

class DatumPolje;
class VezaPolje;
class RecordSetModel;

class F_Obracun_Kamata_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(bool blnInterni MEMBER blnInterni)
    Q_PROPERTY(int Zok_Id MEMBER Zok_Id)
  public:
    explicit F_Obracun_Kamata_Det(QWidget* parent = nullptr);
    ~F_Obracun_Kamata_Det() override;

    bool blnInterni = false;
    int Zok_Id = 0;

    Q_INVOKABLE void cmdSnimi_Click() { Snimi(); }
    Q_INVOKABLE void cmdRacun_Click();
    Q_INVOKABLE void cmdRata_Click();
    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdDodajUplatu_Click();
    Q_INVOKABLE void cmdBrisiUplatu_Click();
    Q_INVOKABLE void cmdDodajStopu_Click();
    Q_INVOKABLE void cmdBrisiStopu_Click();

    // The kind of rate the options give: 2 agreed, 1 fixed, 0 the general rates.
    int tipStope() const;

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    struct Mreza;
    void postaviTip(int tip);
    void prikaziTip();
    void napuniMreze();

    clsObracunKamata cls_;
    clsKamatneStope stope_;
    QTabWidget* SSTab1;
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    DatumPolje* dtpDatum;
    VezaPolje* racun_;
    VezaPolje* rata_;
    VezaPolje* pl_;
    VezaPolje* fl_;
    DatumPolje* dtpRacuna;
    DatumPolje* dtpValuta;
    DatumPolje* dtpDo;
    QLineEdit* txtDugovanje;
    QLineEdit* txtPlaceno;
    QLineEdit* txtOsnov;
    std::array<QRadioButton*, 3> optStopa;
    QLineEdit* txtFiksnaStopa;
    QLineEdit* txtNapomena;
    Mreza* uplate_;
    Mreza* stopeMreza_;
};

}  // namespace zorel
