// clsParametri: reads the table Parametri for the loader and opens it for the editor.
#pragma once
#include "data/DBAccess.h"

#include <memory>

namespace zorel {

class RecordSet;

class clsParametri {
  public:
    clsParametri() = default;
    ~clsParametri();
    clsParametri(const clsParametri&) = delete;
    clsParametri& operator=(const clsParametri&) = delete;

    // Every row of Parametri in the order of Par_Id (at least Par_Naziv and Par_Vrednost).
    // After an error: no record set; the error is ignored.
    RecordSet UcitajParametre();

    // Every row and column of Parametri on cnBaza, writing each Update and Delete back to the
    // table by Par_Id. Greska on failure.
    static RecordSet OtvoriZaIzmenu();

  private:
    DBAccess& dba();
    std::unique_ptr<DBAccess> dba_;  // created on first use
};

}  // namespace zorel
