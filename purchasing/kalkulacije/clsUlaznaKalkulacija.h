// clsUlaznaKalkulacija: the purchase calculations of the documents that bring goods into a
// stock location, numbered in one sequence per location and calendar year across incoming
// invoices, goods receipts, internal receipts, transfer notes and collective transfer notes.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>

namespace zorel {

class clsUlaznaKalkulacija {
  public:
    ~clsUlaznaKalkulacija();
    RecordSet rsZlista;  // calculations
    RecordSet rsSlista;  // lines

    // The lists return 0; a failure is swallowed and the list keeps what it held.
    int Izlistaj(int lngZlgId, int lngGodina);
    int IzlistajPoStopama(int lngZlgId, const QDateTime& dtOd, const QDateTime& dtDo);
    int IzlistajStavke(int lngZurId, int lngZprenId, int lngZpId, int lngZipId, int lngZupId);
    // The highest number of the location and year, of any kind, plus one; 1 when there is none
    // (or every number is empty); 0 when the numbers could not be read.
    int NadjiSledeciRedniBroj(int lngZlgId, int lngGodina);
    // Numbers the current year's calculations of every location of the active firm when none of
    // its documents carries a number yet.
    int NapuniRbrAkoTreba();
};

}  // namespace zorel
