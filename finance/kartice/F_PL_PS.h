// F_PL_PS: the opening balances of the legal persons ("Pravna lica - pocetno stanje"), one side
// at a time, on the shared register frame. The amounts are typed into the grid and saved at
// once (PocetnoStanje::Snimi); "Potvrda promene datuma" moves the firm's start date with every
// opening document.
#pragma once
#include "finance/kartice/clsPLStanje.h"
#include "ui/forma/Registar.h"

#include <QDateTime>

class QGroupBox;
class QLabel;
class QPushButton;

namespace zorel {

class DatumPolje;

class F_PL_PS : public Registar {
    Q_OBJECT
    Q_PROPERTY(bool blnDobavljaci MEMBER blnDobavljaci)
    Q_PROPERTY(bool blnKupci MEMBER blnKupci)
  public:
    explicit F_PL_PS(QWidget* parent = nullptr);

    bool blnDobavljaci = true;
    bool blnKupci = false;
    QDateTime dtPS;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void Kartica();
    Q_INVOKABLE void FinansijskaKartica();
    Q_INVOKABLE void IOS();
    Q_INVOKABLE void PotvrdiDatum();

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void UExcel() override;
    void RedIzmenjen(RecordSet& red, const QString& polje) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void izaberiStranu();
    void ucitajDatum();

    clsPLStanje cls_;
    QGroupBox* frmDatum_ = nullptr;
    DatumPolje* dtpPocetka_ = nullptr;
    QPushButton* cmdPromena_ = nullptr;
    QLabel* panel2_ = nullptr;
    bool otvoren_ = false;
};

}  // namespace zorel
