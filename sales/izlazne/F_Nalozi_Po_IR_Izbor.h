// F_Nalozi_Po_IR_Izbor: spreads the quantity of one invoice line over the buyer's work orders.
// The caller sets lngPlId, lngSirId, dblKolicina (and strBrojRacuna), shows it modally and reads
// blnBiloIzmena; when true, strNalozi and dblRasporedjeno describe the line's allotment.
//
// Allotments live in the grid's local copy until "Snimi", which writes every changed link in one
// transaction: a failure leaves every link as it was, is reported and keeps the chooser open.
// A row is allotted or un-allotted by a double click; the last column takes a typed
// allotment, which reverts when it is below 0 or exceeds the work order or the line.
#pragma once
#include "data/RecordSet.h"

#include <QDialog>
#include <QHash>

class QLabel;
class QLineEdit;
class QTableView;

namespace zorel {

class ListaProxy;
class RecordSetModel;

class F_Nalozi_Po_IR_Izbor : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int lngPlId MEMBER lngPlId)
    Q_PROPERTY(int lngSirId MEMBER lngSirId)
    Q_PROPERTY(double dblKolicina MEMBER dblKolicina)
    Q_PROPERTY(QString strBrojRacuna MEMBER strBrojRacuna)
    Q_PROPERTY(bool blnBiloIzmena MEMBER blnBiloIzmena)
    Q_PROPERTY(QString strNalozi MEMBER strNalozi)
    Q_PROPERTY(double dblRasporedjeno MEMBER dblRasporedjeno)

  public:
    explicit F_Nalozi_Po_IR_Izbor(QWidget* parent = nullptr);

    int lngPlId = 0;
    int lngSirId = 0;
    double dblKolicina = 0;
    QString strBrojRacuna;
    bool blnBiloIzmena = false;
    QString strNalozi;
    double dblRasporedjeno = 0;

    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

    // Allots the shown row, or un-allots it when it holds an allotment.
    void Aktiviraj(int red);
    // The allotment typed into the shown row (through the grid's editor).
    void Upisi(int red, double kolicina);
    Q_INVOKABLE void cmdOdaberi_Click();  // "Snimi"
    Q_INVOKABLE void cmdOdustani_Click();

    // The quantities shown: allotted and unallotted.
    double rasporedjeno() const { return rasporedjeno_; }
    double nerasporedjeno() const { return nerasporedjeno_; }
    // A field of the shown row (tests and callers that look).
    QVariant vrednost(int red, const QString& polje) const;
    int brojRedova() const;
    QTableView* grid() const { return Z_Grid; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    RecordSet redIzvora(int red);
    void posleIzmene(RecordSet& red);
    void prikaziKolicine();
    void filtriraj(QLineEdit* polje, const QString& imePolja);
    void sortiraj(int kolona);
    bool snimi();

    bool ucitan_ = false;
    RecordSet rsZ;
    // Each row's allotment as last accepted, the value a typed one is measured against.
    QHash<RecordSet::Bookmark, double> zapamceno_;
    double prodato_ = 0, rasporedjeno_ = 0, nerasporedjeno_ = 0;
    RecordSetModel* model_;
    ListaProxy* proxy_;
    QTableView* Z_Grid;
    QLabel* lblBrojRacuna;
    QLabel* lblProdato;
    QLabel* lblRasporedjeno;
    QLabel* lblNerasporedjeno;
    QLineEdit* txtBrDok;
    QLineEdit* txtNaslov;
};

}  // namespace zorel
