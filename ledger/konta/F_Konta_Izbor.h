// F_Konta_Izbor: the account chooser ("  Izbor konta"), shown modally. The caller may set the
// window title before showing it and reads Kon_Id (0: nothing chosen), Kon_Konto, Kon_Naziv and
// blnPLFLAnalitika afterwards.
//
//   txtKonto (numbers that begin with the text) | txtNaziv (names that contain it) | Z_Grid
//   cmdDodaj "Unos novog konta" | cmdIzmeni "Izmena konta" | cmdOdaberi "Odaberi" | cmdOdustani
//   "Odustani"
#pragma once
#include "data/RecordSet.h"
#include "ledger/konta/clsKonta.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace zorel {

class RecordSetModel;

class F_Konta_Izbor : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Kon_Id MEMBER Kon_Id)
    Q_PROPERTY(QString Kon_Konto MEMBER Kon_Konto)
    Q_PROPERTY(QString Kon_Naziv MEMBER Kon_Naziv)
    Q_PROPERTY(bool blnPLFLAnalitika MEMBER blnPLFLAnalitika)
  public:
    explicit F_Konta_Izbor(QWidget* parent = nullptr);
    ~F_Konta_Izbor() override;

    int Kon_Id = 0;
    QString Kon_Konto;
    QString Kon_Naziv;
    bool blnPLFLAnalitika = false;

    // Reads the chart (on the first show at the latest).
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

    Q_INVOKABLE void cmdOdaberi_Click();
    Q_INVOKABLE void cmdOdustani_Click();
    Q_INVOKABLE void cmdDodaj_Click();
    Q_INVOKABLE void cmdIzmeni_Click();
    Q_INVOKABLE void Z_Grid_HeadClick(int kolona);

    // The rows shown and the current one (-1: none); the shown rows in their order.
    int brojRedova() const;
    int tekuciRed() const;
    RecordSet prikazani() const;

  public Q_SLOTS:
    void reject() override;  // "Odustani" and Esc

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void ucitajListu(int konId);
    void filtriraj(bool poKontu);
    void ponisti();
    int tekuciKonId() const;
    void postaviTekuci(int red);

    clsKonta cls_;
    RecordSet rs_;
    RecordSetModel* model_ = nullptr;
    bool ucitan_ = false;
    QString sortPolje_;
    bool sortOpadajuce_ = false;
    QLineEdit* txtKonto;
    QLineEdit* txtNaziv;
    QTableView* Z_Grid;
    QPushButton* cmdDodaj;
    QPushButton* cmdIzmeni;
    QPushButton* cmdOdaberi;
    QPushButton* cmdOdustani;
};

}  // namespace zorel
