// clsSS: the educational profiles (Skolske_Spreme), the declared code list's class with the
// members of its own arguments: Dodaj(code, name), Izmeni(id, code, name).
#pragma once
#include "masterdata/sifarnici/clsSifarnik.h"

namespace zorel {

class clsSS : public clsSifarnik {
  public:
    clsSS();

    using clsSifarnik::Dodaj;
    using clsSifarnik::Izmeni;
    int Dodaj(const QString& strSifra, const QString& strNaziv);
    bool Izmeni(int lngSsId, const QString& strSifra, const QString& strNaziv);
};

}  // namespace zorel
