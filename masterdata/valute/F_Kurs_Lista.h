// F_Kurs_Lista: the rates register " Kursna lista". The days of the year lngGodina (grdZg: Rbr,
// Datum, Dan) beside the rates of the current day (S_Grid in frmStavke: Valuta, Donji, Srednji,
// Gornji). Visiting a day creates its missing rate rows. The rates are edited in place only with
// the "Dodaj" right on "F_Kurs_Lista"; each change is saved at once and the stored row is read
// back. Toolbar Prvi / Prethodni / Sledeci / Zadnji (Home, Up, Down, End) move over the days,
// Selekcija (F10) chooses the year; "Lista dana bez kursa" shows the days without rates.
#pragma once
#include "data/RecordSet.h"
#include "masterdata/valute/clsKurs.h"

#include <QWidget>

class QAction;
class QGroupBox;
class QLabel;
class QTableView;

namespace zorel {

class RecordSetModel;

class F_Kurs_Lista : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int lngGodina MEMBER lngGodina)
  public:
    explicit F_Kurs_Lista(QWidget* parent = nullptr);
    ~F_Kurs_Lista() override;

    int lngGodina = 0;

    // The load (once), then shows the window.
    Q_INVOKABLE void Show();
    void Ucitaj();

    // The days list and the current day's rates (the grids' sets).
    RecordSet& rsZ() { return rsZ_; }
    RecordSet& rsStavke() { return rsS_; }
    int tekuciDan() const;  // the current row of the days list, -1 when none
    bool izmenljivo() const { return izmenljivo_; }
    QString tekstStatusa() const;

    void Prvi();
    void Prethodni();
    void Sledeci();
    void Zadnji();
    void PostaviDan(int red);
    void IzaberiGodinu();
    void ListaDanaBezKursa();
    // The name of the weekday as stored ("^etvrtak" in the 7-bit code).
    static QString ImeDana(const QDate& d);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void napravi();
    void napraviDane();
    // Today when the list holds it, else the last day.
    void staniNaDanas();
    void poslePomeranja();
    void prikaziKurseve();
    void sacuvajRed(int red);

    bool ucitan_ = false;
    bool izmenljivo_ = false;
    bool bezOsvezavanja_ = false;
    clsKurs kurs_;
    RecordSet rsZ_;
    RecordSet rsS_;
    RecordSetModel* modelZ_ = nullptr;
    RecordSetModel* modelS_ = nullptr;
    QTableView* grdZg_ = nullptr;
    QTableView* sGrid_ = nullptr;
    QGroupBox* frmStavke_ = nullptr;
    QLabel* panel1_ = nullptr;
};

}  // namespace zorel
