// clsPorudzbenica: purchase orders to suppliers (Zu_Por), their items (Su_Por) and the closing
// records that tie an item to the incoming invoice items that delivered it
// (Poruceno_Primljeno). Each member runs one procedure on cnBaza and joins the caller's
// transaction; the results are kept in the public sets, each replaced by the call that fills it.
// An order's Vrednost is the sum of its items' stored values, each quantity x price rounded to
// cents; an item's Primljena_Kolicina the sum of its closings. Deleting an order deletes its
// items and their closings, deleting an item its closings. The confirmations set their own flag
// only: nothing is checked and nothing is locked. Adding, changing and confirming report their
// failures under "BUS.Porudzbenica"; deleting, listing and viewing stay silent.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct Porudzbenica;
struct StavkaPorudzbenice;

class clsPorudzbenica {
  public:
    RecordSet rsZlista, rsZJedno, rsSlista, rsSJedno;

    // True when the order is gone with its items and closings.
    bool Brisi(int lngZuporId);
    // The new Zupor_Id of the active firm's order; -1 when the procedure gave none, 0 when
    // refused or after a reported error. The ordinal and the number are taken under one lock of
    // the firm and the year of the date: a taken ordinal, and a proposed number another order
    // took meanwhile, become the next free ones (z then holds what was stored); a typed number
    // that is taken is refused with "Broj dokumenta ve} postoji !", nothing written.
    int Dodaj(int lngZlgId, int lngPlId, int lngRedBr, const QString& strBrDok,
              const QDateTime& dtDatum, const QString& strNapomena, bool blnZatvorena);
    int Dodaj(Porudzbenica& z);
    int Dodaj(const Porudzbenica& z);
    // True when changed (Izmeni of the record: 1; 0 after a reported error; kOdbijeno when a
    // changed ordinal or number, or one moved into another year, is taken in its scope: told,
    // nothing written). A number kept as it stands stays.
    bool Izmeni(int lngZuporId, int lngZlgId, int lngPlId, int lngRedBr, const QString& strBrDok,
                const QDateTime& dtDatum, const QString& strNapomena, bool blnZatvorena);
    int Izmeni(const Porudzbenica& z);
    static constexpr int kOdbijeno = 2;
    void Izlistaj();
    void Vidi(int lngZuporId);
    // The order of rsZJedno's current row.
    Porudzbenica Zaglavlje() const;

    bool BrisiStavku(int lngSuporId);
    int DodajStavku(int lngZuporId, int lngRobId, int lngRedBr, const QString& strOpis,
                    double dblKolicina, double dblCena);
    bool IzmeniStavku(int lngSuporId, int lngRobId, int lngRedBr, const QString& strOpis,
                      double dblKolicina, double dblCena);
    void IzlistajStavke(int lngZuporId);
    void IzlistajStavkePoGrupama(int lngZuporId);
    void VidiStavku(int lngSuporId);
    // The item of rsSJedno's current row.
    StavkaPorudzbenice Stavka() const;

    int DodajZatvaranje(int lngSuporId, int lngSurId, double dblKolicina);
    bool IzmeniZatvaranje(int lngPpId, double dblKolicina);
    void VidiZatvaranje(int lngPpId);
    bool BrisiZatvaranje(int lngPpId);

    bool RobaVecPostojiNaPorudzbi(int lngZuporId, int lngRobId);
    void IzlistajPoPeriodu(const QDateTime& dtOd, const QDateTime& dtDo);
    bool Potvrdi_Porudzbu_1(int lngZuporId);
    bool Potvrdi_Porudzbu_2(int lngZuporId);

    // Both confirmations cleared (a copy has had none); reported.
    bool PonistiPotvrde(int lngZuporId);

    // The next order ordinal of the active firm in the current year, its proposed number
    // ("007/26"), the next item ordinal of an order.
    static int SledeciRedniBroj();
    static QString SledeciBrojDokumenta();
    static int SledeciRedniBrojStavke(int lngZuporId);
    // A new order's proposals: SledeciRedniBroj, SledeciBrojDokumenta, today.
    static Porudzbenica Predlog();
    // The numbering scopes: the firm and the year of the date, the order lngZuporId left out;
    // the number's (every year with sveGodine: a proposal carries the current year's suffix
    // whatever the date) under the ordinal's lock.
    static RedniBroj::Opseg OpsegRednogBroja(int godina, int lngZuporId = 0);
    static RedniBroj::Opseg OpsegBroja(int godina, int lngZuporId = 0, bool sveGodine = false);
    // The next number with the current year's suffix that no order of any date has.
    static QString SledeciSlobodanBroj();

  private:
    // Under the lock, in the change's transaction: the refusal's message when the changed or
    // moved ordinal or number is taken (empty: free); which of them moved.
    static QString proveriIzmenu(const Porudzbenica& z, bool& pomerenRbr, bool& pomerenBroj);
    DBAccess dba_;
};

}  // namespace zorel
