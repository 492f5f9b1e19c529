// clsOS_BUS: the fixed assets for the screens and the other asset classes. Each list fills its
// record set (kept as it was after an error, reported as "BUS.Osnovna_Sredstva"); zero dates
// get their defaults before the data class is called.
#pragma once
#include "assets/os/clsOS_DAL.h"

#include <memory>

namespace zorel {

namespace modBaza {
class VezaPrenosa;
}

// How a move of an asset into a business unit's database ended.
enum class PrenosOS {
    Preneto,  // the asset is there, whole
    NemaPJ,   // no business unit for the organisational unit: nothing written
    Greska,   // no computer, connection or org unit there, or a failed call: nothing written
};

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

    // Copies the asset with its state today in lngOjId into the database of business unit
    // lngPjId (0: the unit of the active firm's legal person whose ordinal is the number of
    // the org unit's code), adding it there or changing the one with its inventory number,
    // with the supplier, group (and its account), account, unit of measure and status found or
    // made there: all in one transaction on the unit's connection. The transfer string and
    // cnPrenos are as before afterwards. Shows nothing but the reports of failed calls and,
    // before anything is written, the partner mapping's message for a supplier without tax
    // number (the asset then goes without supplier).
    PrenosOS PrenosOsnovnogSredstvaNaPoslovnuJedinicu(int lngOsId, int lngOjId, int lngPjId);
    // While one lives, the moves of this object keep the unit's connection open from one asset
    // to the next (each still in its own transaction), with the business units found in the
    // main database and the rows found or made in the unit's (a status made for one asset is
    // used by the next); the connection and the string are put back when it ends.
    class SerijaPrenosa {
      public:
        explicit SerijaPrenosa(clsOS_BUS& os) : os_(os) { os_.serija_ = true; }
        ~SerijaPrenosa() {
            os_.serija_ = false;
            os_.vezaPrenosa_.reset();
            os_.kes_.reset();
        }
        SerijaPrenosa(const SerijaPrenosa&) = delete;
        SerijaPrenosa& operator=(const SerijaPrenosa&) = delete;

      private:
        clsOS_BUS& os_;
    };

    // The first and last purchase dates the lists put for a zero bound.
    static QDateTime PrviDatum();
    static QDateTime PoslednjiDatumBaze();
    static QDateTime PoslednjiDatumGrupa();

  private:
    bool lista(const char* clan, RecordSet& rs, const std::function<RecordSet(clsOS_DAL&)>& f);
    std::unique_ptr<clsOS_DAL> dal_;
    struct Odrediste {
        PrenosOS ishod;
        QString konString;
    };
    // The unit's connection string for the org unit (NemaPJ or Greska: none).
    Odrediste odredistePrenosa(int lngOjId, int lngPjId);
    struct KesPrenosa;
    bool serija_ = false;
    // Held within a SerijaPrenosa: the unit's connection and what the moves found there.
    std::shared_ptr<modBaza::VezaPrenosa> vezaPrenosa_;
    std::shared_ptr<KesPrenosa> kes_;
};

}  // namespace zorel
