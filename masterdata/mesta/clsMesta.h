// clsMesta: the places. The five members of the code list (by column name or by the typed
// arguments), and the look-ups that find or create the same place, by its postal code, in the
// transfer database ("NaServeruZaPrenos") or here from the transfer database ("UAgenciji").
// The look-ups give the id, -1 for a place that cannot be matched (none, or no postal code) and
// 0 after a reported error; an error never leads to creating the place a second time.
#pragma once
#include "masterdata/sifarnici/clsSifarnik.h"

namespace zorel {

class clsMesta : public clsSifarnik {
  public:
    clsMesta();

    using clsSifarnik::Dodaj;
    using clsSifarnik::Izmeni;
    int Dodaj(const QString& strNaziv, const QString& strPostanskiBroj, const QString& strOznaka,
              int lngDrzId, int lngPodId);
    bool Izmeni(int lngMesId, const QString& strNaziv, const QString& strPostanskiBroj,
                const QString& strOznaka, int lngDrzId, int lngPodId);

    int NadjiMesIdNaServeruZaPrenos(int lngMesId);
    // -1 when no place has the code, 0 after a reported error.
    int NadjiMesIdPoPostanskomBroju(const QString& strPostanskiBroj, bool blnNaServeruZaPrenos);
    int NapraviMestoNaServeruZaPrenos(int lngMesId);
    int NadjiMesIdUAgenciji(int lngMesIdPrenos);
    // From rsJedno as the transfer-database view left it.
    int NapraviMestoUAgenciji(int lngMesIdPrenos);
    int VidiNaServeruZaPrenos(int lngMesIdPrenos);

  private:
    void vidiNaPrenosu(int id);  // raises on an error
    DBAccess dba_;
};

}  // namespace zorel
