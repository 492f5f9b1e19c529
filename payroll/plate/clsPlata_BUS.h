// clsPlata_BUS: the salaries of a run, one employment each, as the salary register, the dialogs
// and the element calculation reach them. Each member makes a clsPlata_DAL for its call. Errors are
// reported under "BUS.Plate" (Dodaj and Izmeni as "Plata"); a member then returns 0
// (DajIdPlateRadnika -1).
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>

namespace zorel {

class clsPlata_BUS {
  public:
    clsPlata_BUS();
    ~clsPlata_BUS();
    clsPlata_BUS(const clsPlata_BUS&) = delete;
    clsPlata_BUS& operator=(const clsPlata_BUS&) = delete;

    RecordSet rsLista;
    RecordSet rsJedno;
    RecordSet rsRacuni;

    int Izlistaj(int lngOpId);
    // The accounts of the run's persons and of legal person 0 into rsRacuni, by Tr_Id.
    int IzlistajRacune(int lngOpId);
    int Vidi(int lngPltId);
    // The new Plt_Id; -1 when the procedure gave none; 0 after an error.
    int Dodaj(int lngOpId, int lngRadId, int lngTrId, double dblStart, double dblZvanje,
              double dblUslovi, double dblBrutoOsnovica, double dblBrutoSaMR,
              double dblProsecnaVrednostCasa);
    int Izmeni(int lngPltId, int lngRadId, int lngTrId, double dblStart, double dblZvanje,
               double dblUslovi, double dblBrutoOsnovica, double dblBrutoSaMR,
               double dblProsecnaVrednostCasa);
    int Brisi(int lngPltId);
    // Makes the run's missing salaries, then renews every salary's average hour value (posted
    // ones too); the outcome of making them.
    int Formiraj(int lngOpId);
    // Refuses (with the warning, before any write) a remainder "OSTATAK" below 0 or empty.
    int Proknjizi(int lngPltId);
    int Rasknjizi(int lngPltId);
    int DajIdPlateRadnika(int lngOpId, int& lngRadId);
    int IzlistajZbirnoPoPeriodu(const QDateTime& datOd, const QDateTime& datDo, int intOsnivaci,
                                int intMesec);
};

}  // namespace zorel
