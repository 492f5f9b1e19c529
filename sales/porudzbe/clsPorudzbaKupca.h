// clsPorudzbaKupca: the customer order (Zi_Por) and its lines (Si_Por). It proposes the ordinal
// and number of a new order, adds and changes an order and its lines on the main database or
// the transfer database, and deletes a line. Each call reports its own result: a refused or
// failed data call is never taken for success.
#pragma once
#include "data/RecordSet.h"
#include "sales/porudzbe/Porudzba.h"

namespace zorel {

class clsPorudzbaKupca {
  public:
    RecordSet rsZlista;  // the last list of orders

    // The firm's orders with the names they point to, Vrednost_Bez_PDV and Vrednost (both
    // after the line's rebate, Vrednost with tax; Null without lines), Placeno, Placeno_EUR
    // (Null) and Broj_Rata (0) while there are no instalments, and the Zim_Red_Br of the retail
    // invoice made from it. An article above 0 keeps the orders with a line of it, a buyer
    // above 0 that buyer's. A failed call leaves rsZlista empty.
    void Izlistaj(int lngRobId, int lngPlId);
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
