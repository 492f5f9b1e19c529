// clsKase: the code list of cash registers (Kase) as the choosers read it.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

namespace zorel {

class clsKase {
  public:
    clsKase();
    ~clsKase();
    clsKase(const clsKase&) = delete;
    clsKase& operator=(const clsKase&) = delete;

    RecordSet rsLista;  // Kas_Id, Kas_NAZIV

    // rsLista := every register (s_Kase_Lista); an error is passed over and leaves it empty.
    void Izlistaj();

  private:
    DBAccess dba_;
};

}  // namespace zorel
