// clsPromeneLokacijaOS: the location changes of fixed assets; here whether an asset has any
// and whether the firm has moved any between org units.
#pragma once
#include "data/DBAccess.h"

namespace zorel {

class clsPromeneLokacijaOS {
  public:
    // True when the active firm has location changes of the asset; false after an error.
    bool ImaPromenaLokacija(int lngOsId);
    // True when the active firm has a location change from one org unit into another; false
    // after an error.
    bool ImaPrenosaPoOJ();

  private:
    DBAccess dba_;
};

namespace assets {
void registrujProcedurePromena();
}

}  // namespace zorel
