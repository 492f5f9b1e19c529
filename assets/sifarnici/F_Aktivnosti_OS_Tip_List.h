// F_Aktivnosti_OS_Tip_List " Tipovi aktivnosti": the declared register of the activity types
// with the type dialog of its own: after an add the whole list is read again, after a change
// the current row from the stored type.
#pragma once
#include "masterdata/sifarnici/F_Sifarnik_Lista.h"

namespace zorel {

class F_Aktivnosti_OS_Tip_List : public F_Sifarnik_Lista {
    Q_OBJECT
  public:
    explicit F_Aktivnosti_OS_Tip_List(QWidget* parent = nullptr);

  protected:
    void Dodaj() override;
    void Izmeni() override;
    void Vidi() override;
};

}  // namespace zorel
