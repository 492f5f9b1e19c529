// F_Ponuda_Stavka_Det: one line of an offer ("Stavka ponude"). The opener sets EditMod (0 view,
// 1 change, 2 add), Zipn_Id (the offer of a new line) and Sipn_Id (0 for add), shows it modally
// and reads Sipn_Id back. The article comes from the firm's first wholesale selling-price
// location's stock or from the article list; its name overwrites the description. Enter saves,
// except in the description.
#pragma once
#include "sales/ponude/clsPonuda.h"
#include "ui/forma/Detalj.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace zorel {

class VezaPolje;

class F_Ponuda_Stavka_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zipn_Id MEMBER Zipn_Id)
    Q_PROPERTY(int Sipn_Id MEMBER Sipn_Id)
  public:
    explicit F_Ponuda_Stavka_Det(QWidget* parent = nullptr);

    int Zipn_Id = 0;
    int Sipn_Id = 0;

    static int Prikazi(int editMod, int zipnId, int sipnId, QWidget* parent = nullptr);

    Q_INVOKABLE void cmdRoba_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novo();
    void postaviStopu(int porId, double stopa);

    clsPonuda cls_;
    int porId_ = 0;
    QLineEdit* txtRedBr;
    QPlainTextEdit* txtOpis;
    QLineEdit* txtKolicina;
    QLineEdit* txtCena;
    QLineEdit* txtRabat;
    QLineEdit* txtVrednost;
    QLabel* lblJM;
    VezaPolje* roba_;
    VezaPolje* stopa_;
};

}  // namespace zorel
