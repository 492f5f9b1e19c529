// clsPlata_DAL: the salaries' procedures (s_Plate_*), one call each through its DBAccess object.
// Dodaj, Izmeni, Formiraj, Proknjizi and Rasknjizi report an error ("DAL.Plata"); Izlistaj,
// Vidi, Brisi, DajIdPlateRadnika and IzlistajZbirnoPoPeriodu swallow it and give an empty
// result. The writers without records give -1 when the procedure ran, 0 when it failed.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>

namespace zorel {

class clsPlata_DAL {
  public:
    RecordSet Izlistaj(int lngOpId);
    // The accounts of the run's persons and of legal person 0, by Tr_Id.
    RecordSet IzlistajRacune(int lngOpId);
    RecordSet Vidi(int lngPltId);
    // The new Plt_Id; -1 when the procedure gave none; 0 after an error.
    int Dodaj(int lngOpId, int lngRadId, int lngTrId, double dblStart, double dblZvanje,
              double dblUslovi, double dblBrutoOsnovica, double dblBrutoSaMR,
              double dblProsecnaVrednostCasa);
    int Izmeni(int lngPltId, int lngRadId, int lngTrId, double dblStart, double dblZvanje,
               double dblUslovi, double dblBrutoOsnovica, double dblBrutoSaMR,
               double dblProsecnaVrednostCasa);
    int Brisi(int lngPltId);
    int Formiraj(int lngOpId);
    int Proknjizi(int lngPltId);
    int Rasknjizi(int lngPltId);
    // Below 1 when the employment has no salary in the run.
    int DajIdPlateRadnika(int lngOpId, int& lngRadId);
    RecordSet IzlistajZbirnoPoPeriodu(const QDateTime& datOd, const QDateTime& datDo,
                                      int intOsnivaci, int intMesec);

  private:
    DBAccess dba_;
};

}  // namespace zorel
