// F_RN_Kratki_Braven_Det: a work order with operations " Radni nalog" on three pages: the
// header ("Osnovni podaci"), the operations and materials ("Operacije, materijali") and the
// values ("Cena, vrednost"). The caller sets EditMod, Znl_Id and, to change, blnProknjizeno
// (locks the quantity), shows it modally and reads Znl_Id. Saving a new order keeps the dialog
// open on it, with its lines page; a saved change closes it while the values page is enabled
// and reloads it otherwise (every change of the values disables that page). Operation lines are
// numbered per year, material lines over all years. An order numbered "broj" is renumbered and
// saved when it opens for change.
#pragma once
#include "production/nalozi/clsRadniNalogBraven.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace zorel {

class DatumPolje;
class RecordSetModel;

class F_RN_Kratki_Braven_Det : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int EditMod MEMBER EditMod)
    Q_PROPERTY(int Znl_Id MEMBER Znl_Id)
    Q_PROPERTY(bool blnProknjizeno MEMBER blnProknjizeno)

  public:
    explicit F_RN_Kratki_Braven_Det(QWidget* parent = nullptr);

    int EditMod = 0;
    int Znl_Id = 0;
    bool blnProknjizeno = false;

    static int Prikazi(int editMod, int znlId, bool proknjizeno, QWidget* parent = nullptr);

    // The load; runs once, on the first show at the latest.
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

    Q_INVOKABLE void cmdSnimi_Click();
    Q_INVOKABLE void cmdKupac_Click();
    Q_INVOKABLE void cmdZlg_Click();
    Q_INVOKABLE void cmdProizvod_Click();
    Q_INVOKABLE void cmdDodajOperaciju_Click();
    Q_INVOKABLE void cmdBrisiOperaciju_Click();
    Q_INVOKABLE void cmdDodajMaterijal_Click();
    Q_INVOKABLE void cmdBrisiMaterijal_Click();
    Q_INVOKABLE void cmdSerijskiBrojevi_Click();
    // The button of a grid cell: the worker or operation of an operation line, the stock
    // position of a material line.
    void DugmeCelije(QTableView* grid, const QString& polje);

    // The values page as shown (for tests and the register).
    QString cenaPoKomadu() const;

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void otvori();
    void ocisti();
    void procitaj();
    void napuniGridove(int snlOp = 0, int snlMat = 0);
    void stavkaIzmenjena(QTableView* grid, int red);
    void vrednostiZastarele();
    int tekucaStavka(QTableView* grid) const;

    bool ucitan_ = false;
    double kolicina_ = 0;  // the stored quantity
    clsRadniNalogBraven rn_;
    QTabWidget* tabs;
    QGroupBox* frmOsn;
    QWidget* frmStavke;
    QLineEdit *txtRedBr, *txtBrDok, *txtKolicina, *txtNaslov;
    DatumPolje *dtpDatum, *dtpOd, *dtpDo;
    QLabel *lblKupac, *lblLag, *lblProizvod, *lblJm;
    QLabel *lblVrednostRada, *lblVrednostMaterijala, *lblUkupno, *lblCenaPoKomadu;
    QPushButton *cmdSnimi, *cmdOdustani, *cmdIzlaz;
    QTableView *grdOp, *grdMat;
    RecordSetModel *modelOp_, *modelMat_;
};

}  // namespace zorel
