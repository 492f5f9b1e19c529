// clsSOOS_BUS: the calculations' lines for the screens. Each call makes its data class and
// releases it; errors are reported under "BUS.Zaglavlja_Obracuna_OS" and give false or 0.
#pragma once
#include "assets/obracun/clsSOOS_DAL.h"

namespace zorel {

class clsSOOS_BUS {
  public:
    RecordSet rsLista;
    RecordSet rsJedno;
    RecordSet rsPregled;

    // By kind: 0 the lines, 1 by accounts, 2 by accounting groups, 3 by organisational units;
    // another kind leaves rsLista as it was.
    bool Izlistaj(int lngZoosId, int lngTip);
    bool IzlistajPoKontimaIOJ_Periodicno(const QDateTime& dtOd, const QDateTime& dtDo);
    bool Vidi(int lngSoosId);
    // With tax group 0.
    int Dodaj(int lngZoosId, StavkaObracunaOS s);
    bool Izmeni(int lngSoosId, const StavkaObracunaOS& s);
    bool Brisi(int lngSoosId);
    bool Proknjizi(int lngSoosId);
    bool Rasknjizi(int lngSoosId);
    int DajId(int lngZoosId, int lngOsId);
};

}  // namespace zorel
