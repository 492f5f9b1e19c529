// clsZOOS_DAL: the depreciation calculations' headers through their procedures. The lists and
// the view give a closed set after an error, Brisi, Proknjizi and Rasknjizi false, all silently;
// Dodaj (0) and Izmeni (false) report theirs under "DAL.Zaglavlja_Obracuna_OS".
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>

namespace zorel {

// A header's values as the writers take them.
struct ZaglavljeObracunaOS {
    int lngVroId = 0;
    int lngRbr = 0;
    QString strBrDok;  // 15
    QDateTime dtMesec, dtDatum;
    double dblProsecnaPlata = 0;
    QString strNapomena;  // 150
};

class clsZOOS_DAL {
  public:
    RecordSet IzlistajVrste();
    // The book flags go as -1 / 0.
    RecordSet Izlistaj(bool blnKnjigovodstveni, bool blnPoreski);
    RecordSet IzlistajMRS();
    RecordSet IzlistajPoreski();
    RecordSet Vidi(int lngZoosId);
    int Dodaj(const ZaglavljeObracunaOS& z, bool blnKnjigovodstveni, bool blnPoreski);
    bool Izmeni(int lngZoosId, const ZaglavljeObracunaOS& z);
    bool Brisi(int lngZoosId);
    bool Proknjizi(int lngZoosId);
    bool Rasknjizi(int lngZoosId);

  private:
    RecordSet lista(int knjigovodstveni, int poreski);
    bool tiho(const char* procedura, int lngZoosId);
    DBAccess dba_;
};

}  // namespace zorel
