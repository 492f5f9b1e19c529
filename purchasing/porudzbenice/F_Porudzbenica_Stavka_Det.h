// F_Porudzbenica_Stavka_Det: one item of a purchase order (" Stavka porudzbenice"). The opener
// sets EditMod (0 view, 1 change, 2 add), Zupor_Id (the order that receives a new item) and
// Supor_Id (the item to change or show), shows it modally and reads Supor_Id back. The article
// is chosen among the positions of every location ("..." always opens the chooser); the value
// is checked but not saved: the stored value is quantity x price. Enter in the description
// starts a new line.
#pragma once
#include "purchasing/porudzbenice/clsPorudzbenica.h"
#include "ui/forma/Detalj.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace zorel {

class VezaPolje;

class F_Porudzbenica_Stavka_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zupor_Id MEMBER Zupor_Id)
    Q_PROPERTY(int Supor_Id MEMBER Supor_Id)
  public:
    explicit F_Porudzbenica_Stavka_Det(QWidget* parent = nullptr);

    int Zupor_Id = 0;
    int Supor_Id = 0;

    Q_INVOKABLE void cmdRoba_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    clsPorudzbenica cls_;
    QLineEdit* txtRedBr;
    QLineEdit* txtKolicina;
    QLineEdit* txtCena;
    QLineEdit* txtVrednost;
    QPlainTextEdit* txtOpis;
    QLabel* lblJM;
    VezaPolje* roba_;
};

}  // namespace zorel
