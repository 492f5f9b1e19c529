// F_Konta_List: the chart of accounts of the active firm ("Konta") on the shared register frame,
// with the menus "Konta..", "Programski alati .." (copying the chart of another firm into an
// empty one), "Izvestaji .." ("Kartica konta" opens Pre_Kartica_Konta by name) and "Izlaz..".
// A header click sorts ascending, and descending when the list was sorted ascending.
#pragma once
#include "ledger/konta/clsKonta.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Konta_List : public Registar {
    Q_OBJECT
  public:
    explicit F_Konta_List(QWidget* parent = nullptr);

    Q_INVOKABLE void mnuKopiranjeKontnogPlana_Click();
    Q_INVOKABLE void mnuKarticaKonta_Click();

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;

  private:
    // The account read again, in the register's fields; a closed set when it is gone.
    RecordSet procitaj(int konId);
    int tekuciId() const;
    void sortiraj(int kolona);

    clsKonta cls_;
};

}  // namespace zorel
