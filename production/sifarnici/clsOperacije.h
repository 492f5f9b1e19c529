// clsOperacije: the operations (Operacije), shared by all firms, and their links to the
// production phases (Operacije_Faze). Adding members give the new id, -1 when the procedure
// gave none and 0 after a reported error (source "BUS.Operacije"); changing and deleting
// members give whether the procedure succeeded; lists are left without rows after a failure.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

class clsOperacije {
  public:
    clsOperacije() = default;
    ~clsOperacije();
    clsOperacije(const clsOperacije&) = delete;
    clsOperacije& operator=(const clsOperacije&) = delete;

    RecordSet rsLista;
    RecordSet rsJedno;
    RecordSet rsFAZE;

    void IzlistajFaze(int lngOpId);
    // The operations of one phase; 0: every operation.
    void Izlistaj(int lngFzId);
    void Vidi(int lngOpId);
    int Dodaj(int lngJmId, const QString& strSifra, const QString& strNaziv, double dblCena,
              const QString& strOpis, bool blnFiksan, double dblNorma);
    bool Izmeni(int lngOpId, int lngJmId, const QString& strSifra, const QString& strNaziv,
                double dblCena, const QString& strOpis, bool blnFiksan, double dblNorma);
    bool Brisi(int lngOpId);
    bool BrisiFazu(int lngOfId);
    int DodajFazu(int lngOpId, int lngFzId);

  private:
    void citaj(RecordSet& rs, const char* procedura, const DBAccess::Lista& l);
    int dodaj(const char* clan, const char* procedura, const DBAccess::Lista& l);
    bool izvrsi(const char* clan, const char* procedura, const DBAccess::Lista& l, bool prijavi);

    DBAccess dba_;
};

}  // namespace zorel
