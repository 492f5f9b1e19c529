// clsOprema: the equipment, one list for every firm, declared as a plain code list (its
// procedures and the chooser F_Oprema_Izbor come from the declaration). Izlistaj, Vidi and
// Brisi show nothing on an error (Brisi then gives false); Dodaj and Izmeni report it (source
// "BUS.Oprema"). Dodaj does not look for an entry of the same name.
#pragma once
#include "masterdata/sifarnici/clsSifarnik.h"

namespace zorel {

namespace organizacija {
// The declaration of the equipment list.
const sifarnici::Sifarnik& Oprema();
}  // namespace organizacija

class clsOprema {
  public:
    clsOprema();

    RecordSet rsLista;  // Opr_Id, Opr_NAZIV, Opr_Oznaka
    RecordSet rsJedno;

    bool Izlistaj();
    bool Vidi(int lngOprId);
    // The new id; -1 when the procedure gave none; 0 after a reported error.
    int Dodaj(const QString& strNaziv, const QString& strOznaka);
    bool Izmeni(int lngOprId, const QString& strNaziv, const QString& strOznaka);
    bool Brisi(int lngOprId);

  private:
    clsSifarnik cls_;
};

}  // namespace zorel
