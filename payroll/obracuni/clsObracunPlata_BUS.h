// clsObracunPlata_BUS: the payroll runs of the active firm. Each member makes a
// clsObracunPlata_DAL, calls its member of the same name and keeps the result in its set
// (rsListaTOP run types, rsLista runs, rsJedno one run, rsNZ the run's minimum wages) or
// returns it. An error is reported ("BUS.Obracun plata"); the listing members then give false,
// Dodaj 0. Dodaj gives the new Op_Id, -1 when the procedure gave none.
#pragma once
#include "data/RecordSet.h"
#include "payroll/obracuni/ObracunPlata.h"

namespace zorel {

class clsObracunPlata_BUS {
  public:
    clsObracunPlata_BUS();
    ~clsObracunPlata_BUS();
    clsObracunPlata_BUS(const clsObracunPlata_BUS&) = delete;
    clsObracunPlata_BUS& operator=(const clsObracunPlata_BUS&) = delete;

    RecordSet rsListaTOP;
    RecordSet rsLista;
    RecordSet rsJedno;
    RecordSet rsStampa;
    RecordSet rsOPJ;
    RecordSet rsOD;
    RecordSet rsNZ;
    RecordSet rsPotvrda;
    RecordSet rsFL;
    double dblUkupnoZ = 0;
    double dblUkupnoP = 0;

    bool IzlistajNajmanjeZarade(int lngOpId);
    bool IzlistajTOP();
    bool Izlistaj();
    bool Vidi(int lngOpId);
    // The newest run (by month, then ordinal) of the active firm.
    bool VidiNajnoviju();
    // The run's payment date invalid: none. Its minimum wages are made with it, one per degree.
    int Dodaj(const ObracunPlata& o);
    bool Izmeni(int lngOpId, const ObracunPlata& o);
    bool IzmeniNajmanjuZarade(int lngNzId, double dblIznos);
    // The run with its salaries, their elements, its loan instalment rows and its minimum
    // wages, whole or nothing; a run posted to the ledger is refused.
    bool Brisi(int lngOpId);
};

}  // namespace zorel
