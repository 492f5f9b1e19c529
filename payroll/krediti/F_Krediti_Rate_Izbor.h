// F_Krediti_Rate_Izbor: " Izbor kredita radnika", the instalments of one salary's loans. The
// caller sets lngPltId (the salary) and blnKnj (posted: seen, not changed), shows it modally and
// reads blnBiloIzmena (true after a save). The loans with open debt are listed, the last current;
// the running total in lblUplata starts from the salary's "KREDITI" and moves by each edit's
// difference; an instalment above the remaining debt is put back silently. "Snimi" writes the
// instalments, each capped at the remaining debt, and "KREDITI" := the total in one
// transaction; a failure leaves both as they were, is reported once and the dialog stays open.
#pragma once
#include "data/RecordSet.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace zorel {

class RecordSetModel;

class F_Krediti_Rate_Izbor : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int lngPltId MEMBER lngPltId)
    Q_PROPERTY(bool blnKnj MEMBER blnKnj)
    Q_PROPERTY(bool blnBiloIzmena MEMBER blnBiloIzmena)

  public:
    explicit F_Krediti_Rate_Izbor(QWidget* parent = nullptr);
    ~F_Krediti_Rate_Izbor() override;

    int lngPltId = 0;
    bool blnKnj = false;
    bool blnBiloIzmena = false;

    // The load; runs once, on the first show at the latest.
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;
    // The local list the grid shows.
    RecordSet& rsZ();

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void redPostaoTekuci();
    void rataIzmenjena(int red);
    void cmdOdaberi_Click();
    void postaviUkupno(double iznos);

    bool ucitan_ = false;
    int opId_ = 0;
    double zapamceno_ = 0;
    RecordSetModel* model_;
    QLabel* lblObracun;
    QLabel* lblRadnik;
    QLabel* lblUplata;
    QTableView* Z_Grid;
    QPushButton* cmdOdaberi;
    QPushButton* cmdOdustani;
};

}  // namespace zorel
