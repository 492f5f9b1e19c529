// F_Radnici_Det: the employee card " Fizicko lice - radnik": a natural person and the person's
// employment in the active firm as one record, on six tabs (the person, the personnel data, the
// payroll data, the children, the accounts, the phones). The caller sets EditMod (0 view,
// 1 change, 2 add), Fl_Id and Rad_Id (below 1: the person has no employment yet) and shows it
// modally; afterwards Rad_Id holds the saved or new employment.
//
// "Snimi" checks the fields in order (the first failure shown, titled "Radnik") and saves the
// person and the employment in one transaction: either both are written or neither. A first
// add moves the card to change mode on the children's tab; a change, and a person given an
// employment from the persons register, close it. Children, accounts and phones are written row
// by row at once, only with the change right of the process, and are offered only for a saved
// person.
#pragma once
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "payroll/zaposleni/clsRadi.h"
#include "ui/forma/Detalj.h"

class QLabel;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace zorel {

class KontaktiOsobe;
class RecordSetModel;
class VezaPolje;

class F_Radnici_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Fl_Id MEMBER Fl_Id)
    Q_PROPERTY(int Rad_Id MEMBER Rad_Id)

  public:
    explicit F_Radnici_Det(QWidget* parent = nullptr);

    int Fl_Id = 0;
    int Rad_Id = 0;

    // Children: link a chosen person as a child, remove the current link.
    Q_INVOKABLE void cmdDodajDete_Click();
    Q_INVOKABLE void cmdBrisiDete_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void podrazumevano();
    void ucitaj();
    void napuniDecu();
    // The first failed check's message; empty when all pass.
    QString proveri() const;
    // Person and employment in one transaction; false when nothing was written.
    bool upisi();

    QTabWidget* SSTab1;
    QRadioButton* optMuski;
    QRadioButton* optZenski;
    QRadioButton* optUBraku;
    QRadioButton* optVanBraka;
    QLabel* lblRadniStaz;
    QLabel* lblTrenutniStaz;
    QTableView* grdDeca;
    RecordSetModel* deca_;
    KontaktiOsobe* kontakti_;

    clsFizickaLica_BUS fl_;
    clsRadi radi_;
};

}  // namespace zorel
