// F_Radnici_List: the employee register "Radnici": the firm's current employments that pass the
// selection (F10, "Selekcija": F_Radnici_Sel), each with its seniority up to today ("Sta`",
// computed from the list's own rows). Add, change and view open the employee card by name;
// an added employment is appended without the selection check and with "Sta`" empty, a changed
// one read again; delete asks first. F9 prints "Lista radnika" with the selection's lines.
#pragma once
#include "payroll/RegistarSelekcije.h"
#include "payroll/zaposleni/F_Radnici_Sel.h"
#include "payroll/zaposleni/clsRadi.h"

namespace zorel {

class F_Radnici_List : public RegistarSelekcije {
    Q_OBJECT
  public:
    explicit F_Radnici_List(QWidget* parent = nullptr);

    SelekcijaRadnika selekcija;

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
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // The employee card by name in the mode; its Rad_Id afterwards, -1 when it is not there
    // ("Meni nije definisan" shown).
    int kartica(int editMod, int radId, int flId);
    // The employment read again as a row of the register's set (Staz left empty).
    // The employment as a row of the list; its seniority `staz` (none for a new one).
    RecordSet red(int radId, const QVariant& staz = {});

    clsRadi radi_;
};

}  // namespace zorel
