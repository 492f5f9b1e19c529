// clsSastavnica: the bills of materials of the active firm (Zag_Sast) and their lines
// (Stv_Sast), all through their procedures.
//
// A bill marked secret is listed by Izlistaj only when the sign-in may see secrets;
// IzlistajZaProveru, the readers by id and the costing see every bill. A caller that needs one
// bill of a product takes the first row of a list: the product's lowest ordinal first.
//
// Adding members give the new id, -1 when the procedure gave none, 0 after a reported error
// (source "BUS.Sastavnica"). Changing and deleting members give whether the procedure ran
// (its failure is reported by the data layer). Listing members leave their set without rows
// after a failure.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

class clsSastavnica {
  public:
    clsSastavnica() = default;
    ~clsSastavnica();
    clsSastavnica(const clsSastavnica&) = delete;
    clsSastavnica& operator=(const clsSastavnica&) = delete;

    RecordSet rsZlista;
    RecordSet rsZJedno;
    RecordSet rsSlista;
    RecordSet rsSJedno;

    bool Brisi(int lngZsId);
    int Dodaj(int lngRobId, int lngRedBr, double dblKolicina, const QString& strNaziv,
              const QString& strNapomena, bool blnPoslovnaTajna);
    bool Izmeni(int lngZsId, int lngRobId, int lngRedBr, double dblKolicina,
                const QString& strNaziv, const QString& strNapomena, bool blnPoslovnaTajna);
    // The bills of one product (0: of every product).
    void Izlistaj(int lngRobId);
    void IzlistajZaProveru(int lngRobId);
    void Vidi(int lngZsId);
    bool BrisiStavku(int lngSsId);
    // A line carries a material or an operation; the other id is stored empty.
    int DodajStavku(int lngZsId, int lngRobId, int lngOpId, int lngRedBr, double dblKolicina,
                    double dblSkartProcenat);
    bool IzmeniStavku(int lngSsId, int lngRobId, int lngOpId, int lngRedBr, double dblKolicina,
                      double dblSkartProcenat);
    void IzlistajStavke(int lngZsId);
    void VidiStavku(int lngSsId);
    // The cost of dblKolicina of the product by its first bill: each material at its gross
    // quantity and the average purchase price of its positions in the firm's locations, each
    // operation at its price, scaled by the bill's yield. Not above 0: no cost price.
    double DajCenuKostanja(int lngRobId, double dblKolicina);

  private:
    void citaj(RecordSet& rs, const char* procedura, const DBAccess::Lista& l);
    int dodaj(const char* procedura, const DBAccess::Lista& l);
    bool izvrsi(const char* procedura, const DBAccess::Lista& l);

    DBAccess dba_;
};

}  // namespace zorel
