// clsOS_DAL: the parameter lists and calls of the fixed assets' procedures. The lists and
// views give an empty set on an error; the writers report theirs ("DAL.Osnovna_Sredstva") and
// with the transfer flag run on the transfer connection only, unlogged.
#pragma once
#include "assets/os/OsnovnoSredstvo.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

namespace zorel {

// The selection of the register and of the grouped lists.
struct IzborOS {
    int lngAmgrId = 0, lngAmpgrId = 0, lngKaosId = 0, lngStosId = 0, lngLosId = 0, lngOjId = 0;
    QDateTime dtDatumNabavkeOd, dtDatumNabavkeDo;
    bool blnDo5god = false;
    QDateTime dtDo;
};

class clsOS_DAL {
  public:
    RecordSet IzlistajTipoveAktivnosti(int lngOsId);
    RecordSet IzlistajKarticu(int lngOsId, int lngOjId);
    RecordSet IzlistajPoKontima(const IzborOS& i);
    RecordSet IzlistajPoKontimaIOJ(const IzborOS& i);
    RecordSet IzlistajPoKontimaAnaliticki(const IzborOS& i);
    RecordSet IzlistajPoGrupamaIKontimaAnaliticki(const IzborOS& i);
    RecordSet IzlistajPoGrupama(const IzborOS& i);
    RecordSet IzlistajPoGrupamaAnaliticki(const IzborOS& i);
    RecordSet Izlistaj(const IzborOS& i);
    RecordSet IzlistajZaObracun();
    RecordSet IzlistajZaIzbor();
    RecordSet Vidi(int lngOsId, const QDateTime& dtDo, int lngOjId);
    RecordSet VidiElementarno(int lngOsId);
    RecordSet VidiStanje(int lngOsId, const QDateTime& dtDo, int lngOjId);
    RecordSet VidiZaObracun(int lngOsId);
    RecordSet VidiPoreski(int lngOsId, const QDateTime& dtDo);
    // The new Os_Id, -1 when the procedure gave none, 0 after an error.
    int Dodaj(const OsnovnoSredstvo& z, bool blnDo5god, bool blnZaPrenos);
    // False when the call reported a failure.
    bool Izmeni(int lngOsId, const OsnovnoSredstvo& z, bool blnZaPrenos);
    bool Brisi(int lngOsId);
    int NadjiPoInventarnomBroju(const QString& strInventarniBroj, bool blnPrenos);

  private:
    RecordSet grupisana(const char* procedura, const char* clan, const IzborOS& i);
    DBAccess dba_;
};

}  // namespace zorel
