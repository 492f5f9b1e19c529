// The frame the ledger card and balance screens share: a window with its controls by name in
// the 7-bit captions, the period pickers on the current year, one grid bound to the screen's
// rows, and Show() that gives the standard look on the first showing.
#pragma once
#include "data/RecordSet.h"
#include "ui/forma/modRs.h"

#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace zorel {

class RecordSetModel;

class EkranIzvestaja : public QWidget {
    Q_OBJECT
  public:
    Q_INVOKABLE void Show();
    // The rows the grid shows.
    const RecordSet& redovi() const { return redovi_; }
    QTableView* grid() const { return grid_; }

  protected:
    EkranIzvestaja(const char* ime, const char* naslov, const char* imeGrida, QWidget* parent);

    QPushButton* dugme(const char* ime, const char* tekst);
    QLabel* labela(const char* ime, const char* tekst);
    QLineEdit* polje(const char* ime);
    // A period picker; the pair dtpOd / dtpDo opens on 1 January and 31 December of this year.
    QDateEdit* datum(const char* ime);
    void periodTekuceGodine(QDateEdit* od, QDateEdit* doDana);

    // Binds the rows to the grid with these columns (captions in the 7-bit form); the grid
    // stands on the first row.
    void prikazi(const RecordSet& rs, const modRs::KoloneGrida& kolone);
    void naPrviRed();
    void naPoslednjiRed();
    // A click on a header sorts by its field, descending, or ascending when sorted descending.
    void sortirajKlikom();

    // Filter-description lines "Za razdoblje:" (" Od: " .. "  Do: "), after `prvi` (may be null).
    static void dodajPeriod(RecordSet& labele, int rbr, const QDate& od, const QDate& doDana);

    modRs::KoloneGrida kolone_;

  private:
    RecordSet redovi_;
    RecordSetModel* model_;
    QTableView* grid_;
    bool prikazan_ = false;
};

}  // namespace zorel
