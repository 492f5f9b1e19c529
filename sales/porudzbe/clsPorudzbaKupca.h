// clsPorudzbaKupca: the customer order (Zi_Por) and its lines (Si_Por). It proposes the ordinal
// and number of a new order, adds and changes an order and its lines on the main database or
// the transfer database, and deletes a line. Each call reports its own result: a refused or
// failed data call is never taken for success.
#pragma once
#include "sales/porudzbe/Porudzba.h"

namespace zorel {

class clsPorudzbaKupca {
  public:
    // The next ordinal of the firm in today's year and the number "0001/26" of the same scope;
    // the rest as a new order has it (active, not realised, reserving goods, today's dates).
    static void PostaviInicijalneVrednosti(ZaglavljePorudzbe& z);
    // The new Zipor_Id, on the transfer database when naPrenosu; 0 on an error (reported).
    int Dodaj(const ZaglavljePorudzbe& z, bool naPrenosu = false);
    // Whether the order's row was changed.
    bool Izmeni(int lngZiporId, const ZaglavljePorudzbe& z);
    // The new Sipor_Id (on the transfer database for ...NaServer); 0 on an error (reported).
    int DodajStavku(const StavkaPorudzbe& st);
    int DodajStavkuNaServer(const StavkaPorudzbe& st);
    // The order with its lines in one transaction; false (nothing removed, "Neuspe{no brisanje"
    // shown) while an invoice, a retail invoice, a delivery note or an instalment names it.
    bool Brisi(int lngZiporId);
    // Whether the line's row was changed or removed.
    bool IzmeniStavku(int lngSiporId, const StavkaPorudzbe& st);
    bool BrisiStavku(int lngSiporId);
    // The highest line number of the order plus one.
    static int SledeciRedBrStavke(int lngZiporId);
    // The next ordinal of the firm in the year on the transfer database; 0 on an error.
    int SledeciRbrNaServeruZaPrenos(int intGodina);
};

}  // namespace zorel
