// F_Nivelacije_Det: the header dialog of a price levelling (" Nivelacija"). The opener sets
// EditMod (0 view, 1 change, 2 add) and Zniv_Id (0 for add), shows it modally and reads Zniv_Id
// back (the saved levelling; unchanged when the user gave up). A new levelling proposes the
// firm's next ordinal of the year and number ("0001/26"); numbered per lager, the lager chooser
// (lagers at selling prices) opens first and the number counts within the chosen lager. The
// lager's button hides once the levelling has items; the basis is kept on save.
#pragma once
#include "stock/nivelacije/clsNivelacija.h"
#include "ui/forma/Detalj.h"

class QDateEdit;
class QLineEdit;
class QLabel;

namespace zorel {

class VezaPolje;

class F_Nivelacije_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zniv_Id MEMBER Zniv_Id)
  public:
    explicit F_Nivelacije_Det(QWidget* parent = nullptr);

    int Zniv_Id = 0;

    static int Prikazi(int editMod, int znivId, QWidget* parent = nullptr);

    Q_INVOKABLE void cmdZlg_Click();
    // The first failed check's message, empty when the input may be saved.
    QString ProveriUnos() const;

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novo();
    void brojDokumenta();

    clsNivelacija cls_;
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    QDateEdit* dtpDatum;
    QDateEdit* dtpDatumKnjizenja;
    QLabel* lblVrednost;
    VezaPolje* lager_;
};

}  // namespace zorel
