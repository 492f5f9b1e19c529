// clsMasina: the machines of the active firm (Masine) through the declared code list. Dodaj
// gives the new Mas_Id, -1 when the procedure gave none and 0 after a reported error; Izmeni
// and Brisi give whether the procedure succeeded.
#pragma once
#include "masterdata/sifarnici/clsSifarnik.h"

namespace zorel {

class clsMasina {
  public:
    clsMasina();

    RecordSet rsLista;
    RecordSet rsJedno;

    void Izlistaj();
    void Vidi(int lngMasId);
    int Dodaj(const QString& strSifra, const QString& strNaziv, const QString& strOpis);
    bool Izmeni(int lngMasId, const QString& strSifra, const QString& strNaziv,
                const QString& strOpis);
    bool Brisi(int lngMasId);

  private:
    clsSifarnik cls_;
};

// clsFaze: the production phases (Faze), shared by all firms, with the same results.
class clsFaze {
  public:
    clsFaze();

    RecordSet rsLista;
    RecordSet rsJedno;

    void Izlistaj();
    void Vidi(int lngFzId);
    int Dodaj(int lngRedBr, const QString& strNaziv);
    bool Izmeni(int lngFzId, int lngRedBr, const QString& strNaziv);
    bool Brisi(int lngFzId);

  private:
    clsSifarnik cls_;
};

}  // namespace zorel
