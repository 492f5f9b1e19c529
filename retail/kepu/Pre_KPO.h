// Pre_KPO ("KPO knjiga"): the flat-rate taxpayers' turnover book for a period on the shared
// register frame: the ledger's rows (clsFin::Izlistaj_KPO) numbered 1, 2, 3 ... in their order
// with the carry columns of the print (rptKPO). The book has no manual rows: add, change,
// delete and view do nothing, as do "Sort", "Trazi" and a click on a heading.
#pragma once
#include "ledger/knjige/RegistarKnjige.h"

namespace zorel {

class Pre_KPO : public RegistarKnjige {
    Q_OBJECT
  public:
    explicit Pre_KPO(QWidget* parent = nullptr);

    Q_INVOKABLE bool Selekcija() override;

    // The screen's list over the ledger's rows: Red_Br from 1, the DONOS_ and PRENOS_ columns.
    static RecordSet ListaEkrana(const RecordSet& knjiga);

  protected:
    RecordSet Lista() override;
    void Stampaj() override;
};

}  // namespace zorel
