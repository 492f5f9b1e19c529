// clsOS_BUS: the fixed assets for the screens and the other asset classes. Each list fills its
// record set (kept as it was after an error, reported as "BUS.Osnovna_Sredstva"); zero dates
// get their defaults before the data class is called.
#pragma once
#include "assets/os/clsOS_DAL.h"

#include <QList>
#include <QPair>
#include <memory>

namespace zorel {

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
    // Vidi's Kolicina and values alone (rsJedno).
    bool VidiStanje(int lngOsId, const QDateTime& dtDo, int lngOjId);
    // The asset as the calculation list reads it today (rsJedno), with the day of its latest
    // posted location change.
    bool VidiZaObracun(int lngOsId);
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
    // The same for each (asset, org unit) in turn, into the unit of each org unit's code: the
    // main database is read and the mapping's messages shown before the first write; then the
    // assets of one business unit go in one transaction on its connection, each whole or not at
    // all (a savepoint each: one that fails leaves the others), what one found or made there
    // used by the next. The outcome of each, in order; a unit whose commit fails is reported
    // once and all its assets fail.
    QVector<PrenosOS> PrenosNaPoslovneJedinice(const QVector<QPair<int, int>>& sredstva);

    // The first and last purchase dates the lists put for a zero bound.
    static QDateTime PrviDatum();
    static QDateTime PoslednjiDatumBaze();
    static QDateTime PoslednjiDatumGrupa();

  private:
    bool lista(const char* clan, RecordSet& rs, const std::function<RecordSet(clsOS_DAL&)>& f);
    std::unique_ptr<clsOS_DAL> dal_;
    struct ZahtevPrenosa {
        int lngOsId, lngOjId, lngPjId;
    };
    QVector<PrenosOS> prenesi(const QVector<ZahtevPrenosa>& zahtevi);
};

}  // namespace zorel
