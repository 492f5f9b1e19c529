// clsAktivnosti_OS: the activities of fixed assets; here the check whether an asset has any.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

namespace zorel {

class clsAktivnosti_OS {
  public:
    RecordSet rsLista;
    RecordSet rsJedno;

    // The asset's activities (the callers count them); an error leaves an empty list.
    void IzlistajZaProveru(int lngOsId);
    // The asset's activities (posted or not) in date order, each with the status before and after
    // it (Stos_Id_Izvor, Stos_Id_Ponor and their Izvor_ / Ponor_Amortizacija) and its type's flags
    // (asset 0: those of every asset of the active firm, by asset); an error leaves an empty list,
    // silently.
    void IzlistajZaObracun(int lngOsId);
    // One activity with its type's, asset's and unit's names; an error leaves rsJedno empty.
    void Vidi(int lngAosId);

  private:
    DBAccess dba_;
};

namespace assets {
void registrujProcedureAktivnosti();
}

}  // namespace zorel
