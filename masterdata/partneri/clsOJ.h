// clsOJ: the organisational units of the active firm, and those a user belongs to.
#pragma once
#include "core/DBAccess.h"
#include "core/RecordSet.h"

namespace zorel {

class clsOJ {
  public:
    RecordSet rsLista;             // Izlistaj: Oj_Id, Oj_Naziv, ...
    RecordSet rsListaPoKorisniku;  // IzlistajPoKorisniku: Oj_Id, Oj_Naziv

    // "s_OJ_Lista" for lngKomId. On an error: silent, false, rsLista without rows.
    bool Izlistaj();
    // "s_OJ_Lista_Po_Korisniku". On an error: silent, false.
    bool IzlistajPoKorisniku(int korId);

  private:
    DBAccess dba_;
};

}  // namespace zorel
