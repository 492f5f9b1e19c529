// F_Zipr_Stavka_Det: one item of a pre-invoice added, changed or viewed in a display currency.
// The caller sets EditMod, Zipr_Id, Sipr_Id (0 for a new item), dblKurs and strValOznaka (1 and
// "din" for dinars), shows it modally and, after an add, reads Sipr_Id. Prices are shown
// divided by the rate and stored multiplied by it; the price with VAT follows the price and the
// price follows it once a rate is chosen.
#pragma once
#include "sales/predracuni/clsIzlazniPredracunStavke.h"
#include "ui/forma/Detalj.h"

class QLabel;
class QLineEdit;

namespace zorel {

class VezaPolje;

class F_Zipr_Stavka_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(QString strValOznaka MEMBER strValOznaka)
    Q_PROPERTY(double dblKurs MEMBER dblKurs)
    Q_PROPERTY(int lngZlgId MEMBER lngZlgId)
    Q_PROPERTY(int lngMagId MEMBER lngMagId)
    Q_PROPERTY(int Zipr_Id MEMBER Zipr_Id)
    Q_PROPERTY(int Sipr_Id MEMBER Sipr_Id)
  public:
    explicit F_Zipr_Stavka_Det(QWidget* parent = nullptr);

    QString strValOznaka = QStringLiteral("din");
    double dblKurs = 1;
    int lngZlgId = 0, lngMagId = 0;  // not used by the dialog
    int Zipr_Id = 0;
    int Sipr_Id = 0;

    Q_INVOKABLE void cmdRoba_Click();
    Q_INVOKABLE void cmdStopa_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    double kurs() const;
    // The chosen rate's Por_Stopa; false without a chosen rate.
    bool stopa(double& st) const;
    void cenaPromenjena();
    void cenaSaPDVPromenjena();
    bool proveri();

    clsIzlazniPredracunStavke sipr_;
    bool veza_ = false;  // the linked prices follow each other
    QLineEdit* txtRedBr;
    VezaPolje* roba_;
    QLabel* lblJM;
    QLineEdit* txtKolicina;
    QLineEdit* txtCena;
    QLineEdit* txtCenaSaPDV;
    QLineEdit* txtRabat;
    VezaPolje* stopa_;
    QLineEdit* txtOpis;
    QLabel* lblValuta;
};

}  // namespace zorel
