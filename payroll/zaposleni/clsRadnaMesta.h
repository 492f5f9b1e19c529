// clsRadnaMesta: the workplaces of the active firm (Radna_Mesta), the declared code list's class
// with the members of its own arguments, in their order. References of 0 are none.
#pragma once
#include "masterdata/sifarnici/clsSifarnik.h"

namespace zorel {

class clsRadnaMesta : public clsSifarnik {
  public:
    clsRadnaMesta();

    using clsSifarnik::Dodaj;
    using clsSifarnik::Izmeni;
    int Dodaj(int lngOjId, const QString& strSifra, const QString& strNaziv,
              double dblKoeficijentSlozenosti, bool blnProizvodnja, bool blnRadUSmenama,
              int lngSsId, int lngSssId, int lngBsId);
    bool Izmeni(int lngOjId, int lngRmId, const QString& strSifra, const QString& strNaziv,
                double dblKoeficijentSlozenosti, bool blnProizvodnja, bool blnRadUSmenama,
                int lngSsId, int lngSssId, int lngBsId);
};

}  // namespace zorel
