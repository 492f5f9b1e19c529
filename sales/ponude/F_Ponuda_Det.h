// F_Ponuda_Det: an offer's header (" Ponuda") on the tab "Osnovni podaci", and its pictures on
// the tab "Slike", which a new offer gets after its first save (the dialog then stays open on
// it; later saves close it). The opener sets EditMod (0 view, 1 change, 2 add) and Zipn_Id (0
// for add), shows it modally and reads Zipn_Id back. The pictures are not locked in view mode.
// Only the paths of the pictures are stored: a picture file is only ever read, as an image.
#pragma once
#include "data/RecordSet.h"
#include "sales/ponude/clsPonuda.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace zorel {

class RecordSetModel;
class VezaPolje;

class F_Ponuda_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zipn_Id MEMBER Zipn_Id)
  public:
    explicit F_Ponuda_Det(QWidget* parent = nullptr);

    int Zipn_Id = 0;

    static int Prikazi(int editMod, int zipnId, QWidget* parent = nullptr);

    Q_INVOKABLE void cmdDodajSliku_Click();
    Q_INVOKABLE void cmdBrisiSliku_Click();
    Q_INVOKABLE void cmdStampa_Click();

    // The pictures listed; the current one's row (-1: none).
    RecordSet slike() const { return slike_; }
    int tekucaSlika() const;
    void postaviTekucuSliku(int red);
    QTabWidget* tabovi() const { return tabovi_; }

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novo();
    void ucitajSlike();
    void prikaziSliku();
    void slikaIzmenjena(int red);
    RecordSet slika(int red) const;  // the picture list on that grid row

    clsPonuda cls_;
    // The number proposed at opening: the add takes it again under the lock.
    QString predlogBrDok_;
    clsSlike slikeCls_;
    RecordSet slike_;
    QTabWidget* tabovi_;
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    QDateEdit* dtpDatum;
    QPlainTextEdit* txtNapomena;
    QCheckBox* chkOdobrena;
    QCheckBox* chkOdbijena;
    QLabel* lblVrednost;
    VezaPolje* pl_;
    VezaPolje* akviziter_;
    QWidget* slikeTab_;
    QTableView* grdSlike;
    RecordSetModel* modelSlika_;
    QLabel* imgSlika;
};

}  // namespace zorel
