// Pre_Plate_Po_Periodu "Plate": the salaries of the active firm over a period, one row per
// employment with its summed gross, contributions, tax, net, chamber contributions and the
// employer's total cost. At opening and on "Selekcija" (F10) three questions are asked in full:
// the period (cancelled: the last one stays, the zero date at first), founders, employees or
// all (cancelled: all) and which date of the run decides (cancelled: 0). Print (landscape, with
// the period's line and the totals) and export; nothing is written.
#pragma once
#include "payroll/plate/clsPlata_BUS.h"
#include "ui/forma/Registar.h"
#include "ui/report/modStampa.h"

#include <QDateTime>

namespace zorel {

class Pre_Plate_Po_Periodu : public Registar {
    Q_OBJECT
  public:
    explicit Pre_Plate_Po_Periodu(QWidget* parent = nullptr);

    QDateTime dtOd, dtDo;  // the zero date until the period is first confirmed
    int bytOsnivaci = 2;   // 1 founders, 0 employees, 2 all
    int intMesec = 0;      // 1 the run's month, 2 its processing date, 3 its payment; 0 none

    // The first: the chamber percent, the questions and the list.
    Q_INVOKABLE void Show();
    // The three questions, then the list read again.
    void Selekcija();
    double procenatKomora() const { return komore_; }
    modStampa::ParametriListe parametriStampe();

  protected:
    RecordSet Lista() override;
    RecordSet Labele() override;
    void Stampaj() override;
    void UExcel() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void pitaj();

    clsPlata_BUS plata_;
    double komore_ = 0;
};

}  // namespace zorel
