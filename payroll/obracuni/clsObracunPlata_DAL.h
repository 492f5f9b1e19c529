// clsObracunPlata_DAL: each member runs one procedure of the payroll runs through its DBAccess.
// Dodaj, Izmeni and IzmeniNajmanjuZarade report an error ("DAL.Obracun plata") and give 0
// (false); the others show nothing of their own and give an empty result (-1 for the average
// hour values).
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "payroll/obracuni/ObracunPlata.h"

#include <optional>

namespace zorel {

class clsObracunPlata_DAL {
  public:
    RecordSet Izlistaj();
    RecordSet Vidi(int lngOpId);
    RecordSet VidiNajnoviju();
    // The run of the active firm, its month taken as the first day of that month.
    int Dodaj(const ObracunPlata& o);
    bool Izmeni(int lngOpId, const ObracunPlata& o);
    bool Brisi(int lngOpId);
    RecordSet IzlistajTOP();
    RecordSet IzlistajNajmanjeZarade(int lngOpId);
    bool IzmeniNajmanjuZarade(int lngNzId, double dblIznos);
    // The employment's average hour value for the run; -1 when the procedure gives none.
    double DajProsecnuVrednostCasa(int lngOpId, int lngRadId);
    double DajProsecnuVrednostCasaZaDrzavu(int lngOpId, int lngRadId);

  private:
    DBAccess& dba();
    std::optional<DBAccess> dba_;
};

}  // namespace zorel
