// clsStatusRadnika: the employee statuses (Status_Radnika), the declared code list's class;
// Izlistaj puts every status into rsLista.
#pragma once
#include "masterdata/sifarnici/clsSifarnik.h"

namespace zorel {

class clsStatusRadnika : public clsSifarnik {
  public:
    clsStatusRadnika();
};

}  // namespace zorel
