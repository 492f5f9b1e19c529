// F_UR_Stavka_Det: quick entry of incoming invoice items from the keyboard (" Stavka racuna"):
// the article found by its code (padded with zeros to 5 characters) or its barcode, then
// quantity, purchase price, rebate and selling price; Enter in the selling price saves the item
// and starts the next one, and the register re-reads its items (Pozic). Escape closes it.
#pragma once
#include "purchasing/ulazne/clsSur.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zorel {

class F_UR_Stavka_Det : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Zur_Id MEMBER Zur_Id)
    Q_PROPERTY(int Zlg_Id MEMBER Zlg_Id)
    Q_PROPERTY(int Pl_Id MEMBER Pl_Id)
    Q_PROPERTY(int Sur_Id MEMBER Sur_Id)
    Q_PROPERTY(int EditMod MEMBER EditMod)
  public:
    explicit F_UR_Stavka_Det(QWidget* parent = nullptr);

    int Zur_Id = 0, Zlg_Id = 0, Pl_Id = 0, Sur_Id = 0, EditMod = 0;

    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

    // Enter in a field, by its objectName.
    Q_INVOKABLE void Enter(const QString& polje);
    Q_INVOKABLE void cmdRoba_Click();
    int robId() const { return robId_; }
    bool barKod() const { return barKod_; }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void nadjen(int robId, QLineEdit* kucano);
    void snimi();

    clsSur sur_;
    bool ucitan_ = false;
    bool barKod_ = false;
    int robId_ = 0;
    QLineEdit* txtSifra;
    QLineEdit* txtBarKod;
    QPushButton* cmdRoba;
    QLabel* lblRoba;
    QLabel* lblJM;
    QLineEdit* txtKolicina;
    QLineEdit* txtNabavnaCena;
    QLineEdit* txtRabat;
    QLineEdit* txtProdajnaCena;
};

}  // namespace zorel
