// F_Konta_Det: the account dialog (" Konto") with the tabs "Osnovni podaci", "Vezana konta" and
// "AOP-i". The opener sets EditMod (0 view, 1 change, 2 add) and Kon_Id (0 for add), shows it
// modally and reads Kon_Id back (the new account's id after an add, 0 when nothing was saved).
// The first save of an add turns the dialog into change mode on "Vezana konta", so links and
// AOP numbers can be entered at once; before it both tabs are disabled.
#pragma once
#include "ledger/konta/clsAOPi.h"
#include "ledger/konta/clsKonta.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace zorel {

class RecordSetModel;

class F_Konta_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Kon_Id MEMBER Kon_Id)
  public:
    explicit F_Konta_Det(QWidget* parent = nullptr);

    int Kon_Id = 0;

    static int Prikazi(int editMod, int konId, QWidget* parent = nullptr);

    // "Vezana konta": add through the account chooser, delete the current link, toggle the
    // "Ista strana" flag of a row.
    Q_INVOKABLE void cmdDodajVezani_Click();
    Q_INVOKABLE void cmdBrisiVezani_Click();
    Q_INVOKABLE void IstaStrana_Click(int red);
    // "AOP-i": add "xxx", save a row's number, delete the current row.
    Q_INVOKABLE void cmdDodajAOP_Click();
    Q_INVOKABLE void cmdBrisiAOP_Click();
    Q_INVOKABLE void SnimiAOP(int red, const QString& broj);

    // The rows of the two grids (tests and callers that look).
    RecordSet vezana() const;
    RecordSet aopi() const;

  protected:
    void Procitaj() override;
    void Snimi() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void ucitajVezana();
    void ucitajAOPe();
    void omoguciKartice();
    int idReda(const RecordSetModel* m, const QTableView* g, int red, const char* polje) const;

    clsKonta cls_;
    clsAOPi aop_;
    QTabWidget* SSTab1;
    QLineEdit* txtKonto;
    QLineEdit* txtNaziv;
    QLineEdit* txtOpis;
    QCheckBox* chkAktivan;
    QCheckBox* chkPasivan;
    QCheckBox* chkPLFLAnalitika;
    QTableView* grdVezana;
    QTableView* grdAOP;
    RecordSetModel* modelVezana_;
    RecordSetModel* modelAOP_;
    QPushButton* cmdDodajVezani;
    QPushButton* cmdBrisiVezani;
    QPushButton* cmdDodajAOP;
    QPushButton* cmdBrisiAOP;
};

}  // namespace zorel
