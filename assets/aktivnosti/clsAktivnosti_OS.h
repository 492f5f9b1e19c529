// clsAktivnosti_OS: the activities of fixed assets; here the check whether an asset has any.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

namespace zorel {

class clsAktivnosti_OS {
  public:
    RecordSet rsLista;

    // The asset's activities (the callers count them); an error leaves an empty list.
    void IzlistajZaProveru(int lngOsId);

  private:
    DBAccess dba_;
};

namespace assets {
void registrujProcedureAktivnosti();
}

}  // namespace zorel
