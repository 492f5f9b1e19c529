// clsTipUplate: the payment types of the active firm. Dodaj and Izmeni report an error (source
// "BUS.Tipovi_Uplata"); Izlistaj, Vidi and Brisi show nothing (Brisi then gives false).
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

namespace zorel {

class clsTipUplate {
  public:
    clsTipUplate() = default;
    ~clsTipUplate();
    clsTipUplate(const clsTipUplate&) = delete;
    clsTipUplate& operator=(const clsTipUplate&) = delete;

    // Tup_Id, Tup_NAZIV, Tup_Oznaka, Tup_Kolona_U_PK, Vbp_Oznaka, Tup_Iskljuciti_Iz_Kartice
    RecordSet rsLista;
    // the same and Tup_Blagajna, Vbp_Id, Vbp_NAZIV
    RecordSet rsJedno;

    bool Izlistaj();
    bool Vidi(int lngTupId);
    // The new id; -1 when none came back; 0 after a reported error.
    int Dodaj(int lngVbpId, const QString& strNaziv, const QString& strOznaka, int lngKolonaUPK,
              bool blnBlagajna, bool blnIskljucitiIzKartice);
    bool Izmeni(int lngTupId, int lngVbpId, const QString& strNaziv, const QString& strOznaka,
                int lngKolonaUPK, bool blnBlagajna, bool blnIskljucitiIzKartice);
    bool Brisi(int lngTupId);

  private:
    DBAccess dba_;
};

}  // namespace zorel
