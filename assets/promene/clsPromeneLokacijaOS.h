// clsPromeneLokacijaOS: the location changes of fixed assets; here whether an asset has any.
#pragma once
#include "data/DBAccess.h"

namespace zorel {

class clsPromeneLokacijaOS {
  public:
    // True when the active firm has location changes of the asset; false after an error.
    bool ImaPromenaLokacija(int lngOsId);

  private:
    DBAccess dba_;
};

namespace assets {
void registrujProcedurePromena();
}

}  // namespace zorel
