// F_Obracuni_Plata_List "Obracuni plata": the active firm's payroll runs, each with its month,
// dates, type, point and hour values, totals and ledger flag. Runs are added, changed and viewed
// in F_Obracuni_Plata_Det and deleted after the question while unposted; "Plate" opens the
// run's salaries (the shared F_Plate_List, part of its selection cleared) and refreshes the
// run's totals after. The run is posted to the ledger under "OP" and unposted whole; "Proknjizi
// u finansijsko" posts silently past a posted run and opens the header dialog after. The
// statutory prints and the four payment-order screens work on the current run.
#pragma once
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Obracuni_Plata_List : public Registar {
    Q_OBJECT
  public:
    explicit F_Obracuni_Plata_List(QWidget* parent = nullptr);

    // The register's columns, also the declared run's.
    static modRs::KoloneGrida koloneZaglavljaRegistra();

    void Plate();
    void Proknjizi();
    void Rasknjizi();
    void ProknjiziUFinansijsko();
    void ZbirniObracun();
    // A statutory print of clsStampa with the run's id ("Odstampaj_OPJ_Jan_2005", ...); one not
    // supplied yet: "Meni nije definisan".
    void Obrazac(const char* clan);
    // A payment-order screen ("F_Virmani_Plate", ...) on the current run, modal or not.
    void Virmani(const char* forma, bool modalno);
    // The run's name for the order screens: the month, a blank and the type's mark.
    QString nazivObracuna() const;

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;

  private:
    RecordSet red(int opId);
    int tekuciId() const;
    bool proknjizen() const;
    void osvezi(int opId);
    void knjizi();

    clsObracunPlata_BUS obracun_;
};

}  // namespace zorel
