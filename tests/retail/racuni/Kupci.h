// The retail fixture with a legal-person and a natural-person buyer.
#pragma once
#include "tests/retail/racuni/Racun.h"

namespace zorel::test {

class MaloprodajaKupciDb : public MaloprodajaDb {
  protected:
    void SetUp() override {
        MaloprodajaDb::SetUp();
        pl = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Kupac doo') RETURNING Pl_Id");
        fl =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, Fl_Ime) VALUES ('Petrovic', 'Ana') "
               "RETURNING Fl_Id");
    }
    int pl = 0, fl = 0;
};

}  // namespace zorel::test
