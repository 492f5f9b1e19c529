// F_Komitenti_List: the register of the firms kept in the database. Opened without arguments.
// No printing, export or totals; "..Izvestaji.." on the toolbar holds "ERP obrazac" (mnuERP),
// the registration form of the current row's legal person, and "Podaci deca" (mnuPodaciDeca),
// the counts of the rows of other tables that refer to the current firm.
#pragma once
#include "core/firme/clsKomitent.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Komitenti_List : public Registar {
    Q_OBJECT
  public:
    explicit F_Komitenti_List(QWidget* parent = nullptr);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;

  private:
    clsKomitent komitent_;
};

}  // namespace zorel
