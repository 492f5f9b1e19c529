// clsDrzave: the countries' class: the five members of the code list and the look-up by mark.
#pragma once
#include "masterdata/sifarnici/clsSifarnik.h"

namespace zorel {

class clsDrzave : public clsSifarnik {
  public:
    clsDrzave();

    // The id of the country with that mark; 0 when none has it (and after an error message);
    // -1 when the procedure gave no id.
    int NadjiPoOznaci(const QString& oznaka);

  private:
    DBAccess dba_;
};

}  // namespace zorel
