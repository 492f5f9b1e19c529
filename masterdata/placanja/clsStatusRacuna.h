// clsStatusRacuna: the statuses of outgoing invoices. Dodaj, Izmeni and DajId report an error
// (source "BUS.Status_Racuna"); Izlistaj, Vidi and Brisi show nothing.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

namespace zorel {

class clsStatusRacuna {
  public:
    clsStatusRacuna() = default;
    ~clsStatusRacuna();
    clsStatusRacuna(const clsStatusRacuna&) = delete;
    clsStatusRacuna& operator=(const clsStatusRacuna&) = delete;

    RecordSet rsLista;  // Sr_Id, Sr_NAZIV, Sr_Oznaka, Sr_Konto, Sr_Opis
    RecordSet rsJedno;

    bool Izlistaj();
    bool Vidi(int lngSrId);
    // The new Sr_Id; -1 when none came back; 0 after a reported error.
    int Dodaj(const QString& strKonto, const QString& strNaziv, const QString& strOpis);
    bool Izmeni(int lngSrId, const QString& strKonto, const QString& strNaziv,
                const QString& strOpis);
    bool Brisi(int lngSrId);
    // The status with that account code; -1 when none; 0 after a reported error.
    int DajId(const QString& strKonto);

  private:
    DBAccess dba_;
};

}  // namespace zorel
