// F_Radna_Mesta_List: the workplace register, the declared code list's register with its
// selection (F10, "Selekcija": F_Radna_Mesta_Sel) by organisational unit and degree: only the
// workplaces of the chosen ones are listed, and the print and the export carry the lines
// "Organizaciona jedinica:" and "Stepen SS:" of the selection. F9 prints.
#pragma once
#include "masterdata/sifarnici/F_Sifarnik_Lista.h"
#include "payroll/zaposleni/F_Radna_Mesta_Sel.h"

namespace zorel {

class F_Radna_Mesta_List : public F_Sifarnik_Lista {
    Q_OBJECT
  public:
    explicit F_Radna_Mesta_List(QWidget* parent = nullptr);

    SelekcijaRadnihMesta selekcija;

    void Selekcija();

  protected:
    RecordSet Lista() override;
    RecordSet Labele() override;
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace zorel
