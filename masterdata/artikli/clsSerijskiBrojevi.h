// clsSerijskiBrojevi: whether a firm keeps serial numbers.
#pragma once
#include "core/DBAccess.h"

namespace zorel {

class clsSerijskiBrojevi {
  public:
    // "s_Serijski_Brojevi_Postoje": any value but 0 is true, a missing one (-1) too; an error
    // gives false without a message.
    bool PostojeSerijskiBrojevi(int komId);

  private:
    DBAccess dba_;
};

}  // namespace zorel
