// clsAOPi: the financial-statement positions (AOP numbers, up to 8 characters) an account feeds.
#pragma once
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

class clsAOPi {
  public:
    clsAOPi();
    ~clsAOPi();
    clsAOPi(const clsAOPi&) = delete;
    clsAOPi& operator=(const clsAOPi&) = delete;

    RecordSet rsLista;  // Aop_Id, Aop_Broj
    RecordSet rsJedno;

    bool Izlistaj(int lngKonId);
    bool Vidi(int lngAopId);
    // The new Aop_Id; -1 when nothing returns; 0 after a reported error.
    int Dodaj(int lngKonId, const QString& strBroj);
    bool Izmeni(int lngAopId, const QString& strBroj);
    // The procedure's result.
    bool Brisi(int lngAopId);
};

}  // namespace zorel
