// clsKreditiRadnika: the employee loans (Krediti_Radnika), their types and payout modes, and the
// instalments taken from them in the payroll runs (Uplate_Rata_Kredita). The lists and views
// show nothing of their own on an error and leave an empty result; the adding members return the
// new id, -1 when the procedure gave none and 0 after a reported error; the others true when the
// procedure ran.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "payroll/krediti/KreditRadnika.h"

namespace zorel {

class clsKreditiRadnika {
  public:
    clsKreditiRadnika() = default;
    ~clsKreditiRadnika();
    clsKreditiRadnika(const clsKreditiRadnika&) = delete;
    clsKreditiRadnika& operator=(const clsKreditiRadnika&) = delete;

    RecordSet rsVrste;  // loan types
    RecordSet rsLista;  // loans, or payout modes
    RecordSet rsJedan;  // one loan
    RecordSet rsRate;   // instalment rows

    // The loans (clsKreditiRadnika.cpp).
    void IzlistajVrste();
    void IzlistajNacineIsplata();
    void Izlistaj(int lngFlId);  // -1: every person's loans in the firm
    void Vidi(int lngKrId);
    int Dodaj(const KreditRadnika& z);
    bool Izmeni(int lngKrId, const KreditRadnika& z);
    bool Brisi(int lngKrId);

    // The instalments of a run (clsKreditiRadnika_Rate.cpp).
    void IzlistajKrediteZaIzbor(int lngFlId, int lngOpId);
    // The rows of IzlistajKrediteZaIzbor for every person with a salary in the run, by Fl_Id.
    void IzlistajKrediteZaIzborObracuna(int lngOpId);
    void IzlistajRate(int lngOpId, int lngKrId);
    int DodajRatu(int lngOpId, int lngKrId, double dblIznos);
    bool IzmeniRatu(int lngUrkId, int lngOpId, int lngKrId, double dblIznos);
    bool BrisiRatu(int lngUrkId);

  private:
    DBAccess dba_;
};

}  // namespace zorel
