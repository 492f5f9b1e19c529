// F_Porudzbenica_Det: the header dialog of a purchase order (" Porudzbenica"). The opener sets
// EditMod (0 view, 1 change, 2 add) and Zupor_Id (0 for add), shows it modally and reads
// Zupor_Id back (the saved order; unchanged when the user gave up). The supplier and the stock
// location live in lblPL and lblLag, their ids in the property "Tag" (empty or "0": none); their
// "..." buttons clear a chosen one and open the chooser for an empty one. The supplier is
// required except under the business kind "BREM".
#pragma once
#include "purchasing/porudzbenice/clsPorudzbenica.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace zorel {

class VezaPolje;

class F_Porudzbenica_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zupor_Id MEMBER Zupor_Id)
  public:
    explicit F_Porudzbenica_Det(QWidget* parent = nullptr);

    int Zupor_Id = 0;

    static int Prikazi(int editMod, int zuporId, QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novo();

    clsPorudzbenica cls_;
    // The number proposed at opening: the add takes it again under the lock.
    QString predlogBrDok_;
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    QDateEdit* dtpDatum;
    QCheckBox* chkZatvorena;
    QLabel* lblVrednost;
    QPlainTextEdit* txtNapomena;
    VezaPolje* pl_;
    VezaPolje* lager_;
};

}  // namespace zorel
