// Pre_TK_Det (" TK - detaljno"): one manual row of the trade book (blnTK, table TK through
// clsTK) or of the takings folder's book (blnKepu, through knjigaKEPU). The caller sets the
// book, EditMod (0 view, 1 change, 2 add) and TK_Id or Kepu_Id, shows it modally and reads the
// id back after an add (above 0: saved). The chosen store lives in lblLager (its id in "Tag").
#pragma once
#include "ledger/knjige/clsTK.h"
#include "ui/forma/Detalj.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zorel {

class DatumPolje;

class Pre_TK_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(bool blnTK MEMBER blnTK)
    Q_PROPERTY(bool blnKepu MEMBER blnKepu)
    Q_PROPERTY(int TK_Id MEMBER TK_Id)
    Q_PROPERTY(int Kepu_Id MEMBER Kepu_Id)
  public:
    explicit Pre_TK_Det(QWidget* parent = nullptr);

    bool blnTK = false;
    bool blnKepu = false;
    int TK_Id = 0;
    int Kepu_Id = 0;

    Q_INVOKABLE void cmdLager_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;
    void done(int r) override;

  private:
    QString naslov() const;
    void ocisti();
    void postaviLager(int zlgId, const QString& naziv);

    clsTK cls_;
    QLabel* lblLager;
    QPushButton* cmdLager;
    QLineEdit* txtRedBr;
    QDateEdit* dtpDatum;
    QLineEdit* txtOpis;
    QLineEdit* txtZaduzenje;
    QLineEdit* txtRazduzenje;
    DatumPolje* dtpDatumUplate;
    QLineEdit* txtIznosUplate;
};

}  // namespace zorel
