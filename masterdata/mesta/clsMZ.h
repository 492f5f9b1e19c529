// clsMZ: the local communities. Izmeni and Brisi give -1 when the procedure ran and 0 after a
// failure; Dodaj the new id, -1 when none came back, 0 after a reported error.
#pragma once
#include "masterdata/sifarnici/clsSifarnik.h"

namespace zorel {

class clsMZ : public clsSifarnik {
  public:
    clsMZ();

    int Izlistaj(int lngOpsId = -1);
    int Dodaj(const QString& strSifra, const QString& strNaziv, double dblSamodoprinos,
              const QString& strRacun, const QString& strPozivNaBroj, int lngOpsId);
    int Izmeni(int lngMzId, const QString& strSifra, const QString& strNaziv,
               double dblSamodoprinos, const QString& strRacun, const QString& strPozivNaBroj,
               int lngOpsId);
    int Brisi(int lngMzId);

    // The code proposed for a new community: the highest code plus one, four digits with
    // leading zeros; an empty text after the message when it no longer fits the code column.
    static QString PredloziSifru();

  private:
    DBAccess dba_;
};

}  // namespace zorel
