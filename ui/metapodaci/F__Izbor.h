// F__Izbor: the chooser of any class described in the class metadata. The caller sets
// strImeKlase (the class's Kls_Ime) and strPK (the key column of its rows), shows the chooser
// modally (Modalno) and reads lngId (above 0 after a choice), blnIzabrano and rsDet (the chosen
// row read through the class's one-object SQL) afterwards.
//
// The rows come from the class's chooser SQL (view kind 8); the columns are the properties
// standing in the first chooser view, each as wide as its share of their widths; the filter
// boxes are the properties of the first filter view (kind 5). A kind without a view has no
// properties: the chooser creates no views. "Unos" and "Izmena" open frmDet (its EditMod and
// lngId set by name) and follow the user's rights on the class's process.
#pragma once
#include "data/RecordSet.h"

#include <QDialog>
#include <QPointer>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;

namespace zorel {

class clsKlase;
class RecordSetModel;

class F__Izbor : public QDialog {
    Q_OBJECT
  public:
    explicit F__Izbor(QWidget* parent = nullptr);
    ~F__Izbor() override;

    QString strImeKlase;  // cleared when the chooser closes
    QString strPK;        // cleared when the chooser closes
    int lngId = 0;        // the chosen row's key; 0 at load and after a cancel
    bool blnIzabrano = false;
    RecordSet rsDet;           // the chosen row; a cancel leaves it as it was
    QPointer<QWidget> frmDet;  // the detail form of "Unos" and "Izmena"

    // Each showing loads the chooser afresh.
    void setVisible(bool visible) override;

    void Odaberi();
    void Osvezi();
    void Dodaj();
    void Izmeni();

    QTableView* grid() const { return zGrid_; }
    int brojRedova() const;
    QLineEdit* txtFilter(int i) const;
    int brojFiltera() const { return int(filteri_.size()); }
    QString tekstStatusa() const;

  public Q_SLOTS:
    void reject() override;  // "Odustani", Esc and the close box
    void done(int r) override;

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void ucitaj();
    void ucitajListu();
    void postaviKolone();
    void napraviFiltere();
    void primeniPrava();
    void rasporedi();
    void filtriraj();
    void sortiraj(int kolona);
    void osveziStatus();
    void postaviRed(int red);
    int tekuciRed() const;
    QVariant vrednost(const QString& polje) const;
    void nadji(int id);
    QLineEdit* noviFilter(int i);
    int prviPrikaz(int vpId);

    std::unique_ptr<clsKlase> kls_;
    int klsId_ = 0;
    bool filteriNapravljeni_ = false;
    std::vector<double> udeli_;  // each grid column's share of the grid's width

    QFrame* frmFilter_;
    std::vector<QLineEdit*> filteri_;
    QTableView* zGrid_;
    RecordSetModel* model_;
    class ListaProxy* proxy_;
    QPushButton* cmdOsvezi_;
    QPushButton* cmdIzmeni_;
    QPushButton* cmdDodaj_;
    QPushButton* cmdOdaberi_;
    QPushButton* cmdOdustani_;
    QStatusBar* status_;
    QLabel* panel1_;
};

}  // namespace zorel
