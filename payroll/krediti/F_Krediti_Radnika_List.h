// F_Krediti_Radnika_List: the loan register "Krediti radnika": the active firm's employee loans
// that pass the selection (F10, "Selekcija": F_Krediti_Radnika_Sel), each with its open debt and
// months. Add, change and view open F_Krediti_Radnika_Det; an added loan is appended without the
// selection check, a changed one read again; delete asks first. "Stampa" prints the list with
// the selection's lines and the totals of the total and the open debt.
#pragma once
#include "payroll/RegistarSelekcije.h"
#include "payroll/krediti/F_Krediti_Radnika_Sel.h"
#include "payroll/krediti/clsKreditiRadnika.h"

namespace zorel {

class F_Krediti_Radnika_List : public RegistarSelekcije {
    Q_OBJECT
  public:
    explicit F_Krediti_Radnika_List(QWidget* parent = nullptr);

    SelekcijaKredita selekcija;

    void Selekcija() override;

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    RecordSet Labele() override;
    void Stampaj() override;
    void UExcel() override;

  private:
    // The loan read again as a row of the register's set.
    RecordSet red(int krId);

    clsKreditiRadnika krediti_;
};

}  // namespace zorel
