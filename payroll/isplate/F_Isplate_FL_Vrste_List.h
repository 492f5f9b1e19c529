// F_Isplate_FL_Vrste_List "Vrste isplata fizickim licima": the register of the payment types,
// the code list's register over the types marked for display (Vifl_Za_Prikaz); a type added in
// the dialog is appended whatever its mark.
#pragma once
#include "masterdata/sifarnici/F_Sifarnik_Lista.h"

namespace zorel {

class F_Isplate_FL_Vrste_List : public F_Sifarnik_Lista {
    Q_OBJECT
  public:
    explicit F_Isplate_FL_Vrste_List(QWidget* parent = nullptr);

  protected:
    RecordSet Lista() override;
};

}  // namespace zorel
