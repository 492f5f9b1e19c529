// clsAvansniPrihodi: the revenue lines of an advance (Ir_Avansni_Prihodi), one per goods type
// and tax rate, through the catalogue procedures.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

namespace zorel {

class clsAvansniPrihodi {
  public:
    ~clsAvansniPrihodi();

    RecordSet rsLista;
    RecordSet rsJedan;

    // The advance's lines (0: of every advance) with Tr_NAZIV, Por_Stopa and Por_Pozicija; a
    // failure leaves the list closed.
    int Izlistaj(int lngZiaId);
    int Vidi(int lngIapId);
    // The new Iap_Id; 0 after a reported error.
    int Dodaj(int lngZiaId, int lngTrId, int lngPorId, double dblIznos, double dblPorez);
    // False when the change or the delete failed.
    bool Izmeni(int lngIapId, int lngTrId, int lngPorId, double dblIznos, double dblPorez);
    bool Brisi(int lngIapId);
    // Por_Id and Iznos (the sum of Iap_Iznos) per tax rate; a failure leaves the list closed.
    int IzlistajGrupnoPoPorezima(int lngZiaId);

  private:
    DBAccess dba_;
};

}  // namespace zorel
