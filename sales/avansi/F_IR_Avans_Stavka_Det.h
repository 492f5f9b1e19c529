// F_IR_Avans_Stavka_Det: one goods line of a goods advance (" Stavka racuna"), to add
// (EditMod 2), change (1) or view (0). The caller sets EditMod, Zia_Id (an add) or Sia_Id and
// reads Sia_Id after an add. The price with VAT is an entry aid kept in step with the price
// without it; the class computes and stores the line's tax and value, the advance's revenue
// lines and totals.
#pragma once
#include "ui/forma/Detalj.h"

class QLabel;
class QPlainTextEdit;

namespace zorel {

class VezaPolje;

class F_IR_Avans_Stavka_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zia_Id MEMBER Zia_Id)
    Q_PROPERTY(int Sia_Id MEMBER Sia_Id)
    Q_PROPERTY(int lngPlId MEMBER lngPlId)

  public:
    explicit F_IR_Avans_Stavka_Det(QWidget* parent = nullptr);
    ~F_IR_Avans_Stavka_Det() override;

    int Zia_Id = 0;
    int Sia_Id = 0;
    int lngPlId = 0;

    // Shows the dialog modally; its Sia_Id afterwards.
    static int Prikazi(int editMod, int ziaId, int siaId, int plId, QWidget* parent = nullptr);

    void cmdRoba_Click();
    void cmdStopa_Click();

    QLineEdit *txtRedBr, *txtKolicina, *txtCena, *txtCenaSaPDV, *txtRabat;
    QPlainTextEdit* txtOpis;
    QLabel* lblJM;
    VezaPolje *roba, *stopa;

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    // The other price from the one typed, at the chosen rate.
    void cenaPromenjena(bool saPdv);

    bool blnUcitano = false;
};

}  // namespace zorel
