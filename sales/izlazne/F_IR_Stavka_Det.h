// F_IR_Stavka_Det: one line of an outgoing invoice entered, changed or viewed. The caller sets
// EditMod, Zir_Id, Sir_Id (0 for a new line), lngPlId, lngZlgId, lngMagId, dblKurs and
// blnUnosUDevizama, shows it modally and, after an add, reads Sir_Id. With blnUnosUDevizama
// the price is typed and shown in the foreign currency (stored price ÷ rate, typed × rate).
// The dialog checks only the form of the values; a line of a posted invoice keeps its article,
// tax, quantity, price and discount. The line's own work-order field keeps what is stored: the
// work orders a line delivers are its allotments (F_Nalozi_Po_IR_Izbor).
#pragma once
#include "sales/izlazne/clsSir.h"
#include "ui/forma/Detalj.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zorel {

class VezaPolje;

class F_IR_Stavka_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zir_Id MEMBER Zir_Id)
    Q_PROPERTY(int Sir_Id MEMBER Sir_Id)
    Q_PROPERTY(int lngPlId MEMBER lngPlId)
    Q_PROPERTY(int lngZlgId MEMBER lngZlgId)
    Q_PROPERTY(int lngMagId MEMBER lngMagId)
    Q_PROPERTY(double dblKurs MEMBER dblKurs)
    Q_PROPERTY(bool blnUnosUDevizama MEMBER blnUnosUDevizama)
  public:
    explicit F_IR_Stavka_Det(QWidget* parent = nullptr);

    int Zir_Id = 0;
    int Sir_Id = 0;
    int lngPlId = 0;
    int lngZlgId = 0, lngMagId = 0;
    double dblKurs = 0;
    bool blnUnosUDevizama = false;

    Q_INVOKABLE void cmdRoba_Click();
    Q_INVOKABLE void cmdStopa_Click();
    Q_INVOKABLE void cmdRN_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    bool proveri();
    // The line from the controls, saved: the add's or change's result.
    int sacuvaj();
    // A stored price as shown, and a typed one as stored.
    double zaPrikaz(double cena) const;
    double zaUpis(double cena) const;

    clsSir sir_;
    int lngZirIdStavke_ = 0;
    QLineEdit* txtRedBr;
    VezaPolje* roba_;
    QLineEdit* txtOpis;
    QLineEdit* txtKolicina;
    QLabel* lblJM;
    QLineEdit* txtCena;
    QLineEdit* txtRabat;
    VezaPolje* stopa_;
    VezaPolje* rn_;
};

}  // namespace zorel
