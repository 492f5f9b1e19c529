// clsOS_BUS: the fixed assets for the screens and the other asset classes. Each list fills its
// record set (kept as it was after an error, reported as "BUS.Osnovna_Sredstva"); zero dates
// get their defaults before the data class is called.
#pragma once
#include "assets/os/clsOS_DAL.h"

#include <memory>

namespace zorel {

class clsOS_BUS {
  public:
    RecordSet rsListaTipovaAktivnosti;
    RecordSet rsKartica;
    RecordSet rsLista;
    RecordSet rsJedno;

    bool IzlistajTipoveAktivnosti(int lngOsId);
    bool IzlistajKarticu(int lngOsId, int lngOjId);
    // The grouped lists: a zero purchase-date bound is 1 January 1900 / 1 January 2900.
    bool IzlistajPoKontima(IzborOS i);
    bool IzlistajPoKontimaAnaliticki(IzborOS i);
    bool IzlistajPoKontimaIOJ(IzborOS i);  // sorted by "Kon_Konto, Oj_Sifra"
    bool IzlistajPoGrupamaIKontimaAnaliticki(IzborOS i);
    bool IzlistajPoGrupama(IzborOS i);
    bool IzlistajPoGrupamaAnaliticki(IzborOS i);
    // The register: a zero upper purchase date is the database's last date, a zero dtDo today.
    bool Izlistaj(IzborOS i);
    bool IzlistajZaObracun();
    bool IzlistajZaIzbor();
    bool Vidi(int lngOsId, const QDateTime& dtDo, int lngOjId);
    bool VidiElementarno(int lngOsId);
    bool VidiPoreski(int lngOsId, const QDateTime& dtDo);
    int Dodaj(const OsnovnoSredstvo& z, bool blnDo5god, bool blnZaPrenos);
    // Every stored column but Os_Do_5g and Kom_Id; false on a reported failure.
    bool Izmeni(int lngOsId, const OsnovnoSredstvo& z, bool blnZaPrenos);
    bool Brisi(int lngOsId);
    // Below 1 when the firm has no asset with that number.
    int NadjiPoInventarnomBroju(const QString& strInventarniBroj, bool blnPrenos);

    // The first and last purchase dates the lists put for a zero bound.
    static QDateTime PrviDatum();
    static QDateTime PoslednjiDatumBaze();
    static QDateTime PoslednjiDatumGrupa();

  private:
    bool lista(const char* clan, RecordSet& rs, const std::function<RecordSet(clsOS_DAL&)>& f);
    std::unique_ptr<clsOS_DAL> dal_;
};

}  // namespace zorel
