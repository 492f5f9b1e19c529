// clsPovratnicaDobavljacu: returns to suppliers (Zu_Pov) and their items (Su_Pov), read and
// written through their procedures on cnBaza (joining the caller's transaction); the results are
// kept in the public sets, each replaced by the call that fills it. Posting takes the goods out
// as a negative receipt at the position's average, with the levelling of a return against an
// invoice at a selling-price location and the receipt line of a consignment return; the tools
// copy a return into a goods receipt, fill it with the location's stock, make the year-end
// returns to every consignor and make a credit note. Each writer and tool is whole or nothing.
// Adding and changing report their failures under "BUS.PovratnicaDobavljacu"; deleting,
// listing and viewing stay silent. The ordinal and the number are given when a return is added,
// under one numbering lock of the firm and the year of the return's date.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace zorel {

struct PovratnicaDobavljacu;
struct StavkaPovratniceDobavljacu;

class clsPovratnicaDobavljacu {
  public:
    RecordSet rsZlista, rsZJedno, rsSlista, rsSJedno;
    // The returns the last PravljenjePovratnicaZaSveKomisionare made, in the order made.
    QList<int> napravljene;
    // The number the header dialog proposed; empty for other callers.
    QString strPredlozeniBrdok;
    // The ordinal and number the last successful Dodaj stored.
    int lngRedBr = 0;
    QString strBrdok;

    // -1 when the return is gone with its items; 0 (silent) when it is posted or on a failure.
    int Brisi(int lngZupId);
    // The new Zup_Id of the active firm's return; -1 when the procedure gave none, 0 after a
    // reported error or a refusal. The ordinal and number are taken under the numbering lock of
    // the firm and the year of dtDatum: an ordinal that another return has by then, and a number
    // still equal to its proposal that one has, give way to the next free one (lngRedBr and
    // strBrdok hold what was stored); a number typed or given that is taken is refused with
    // "Broj dokumenta ve} postoji !", nothing written.
    int Dodaj(int lngPlId, int lngFlId, int lngZlgId, int lngMagId, int lngZurId, int lngRedBr,
              const QString& strBrdok, const QDateTime& dtDatum, const QString& strNapomena,
              bool blnPotvrdjeno);
    // lngZupId when the header was changed; -1 when no return was changed; 0 after a reported
    // error or a refusal (an ordinal or number changed, or moved into another year, that another
    // return of the firm has there; a storno's number is not looked at). The posted flag is not
    // looked at.
    int Izmeni(int lngZupId, int lngPlId, int lngFlId, int lngZlgId, int lngMagId, int lngZurId,
               int lngRedBr, const QString& strBrdok, const QDateTime& dtDatum,
               const QString& strNapomena, bool blnPotvrdjeno);
    void Izlistaj();
    // The returns dated od .. doDana (an invalid end: no bound), or only lngZupId (above 0).
    void Izlistaj(const QDate& od, const QDate& doDana, int lngZupId = 0);
    void Vidi(int lngZupId);
    // The return of rsZJedno's current row.
    PovratnicaDobavljacu Zaglavlje() const;

    // -1 when the item is gone with its serial-number movements; 0 (silent) when its return is
    // posted or on a failure.
    int BrisiStavku(int lngSupId);
    // The new Sup_Id; 0 when the return is posted (the error box with an empty description)
    // or after a reported error.
    int DodajStavku(int lngZupId, int lngRobId, int lngSupIdPri, int lngRedBr, double dblKolicina,
                    double dblCena, double dblProdCena);
    // -1 after the change (and the serial-number movement's, when serial numbers are kept); 0
    // when the item's return is posted (the error box) or after a reported error.
    int IzmeniStavku(int lngSupId, int lngRobId, int lngSupIdPri, int lngRedBr, double dblKolicina,
                     double dblCena, double dblProdCena);
    void IzlistajStavke(int lngZupId);
    void IzlistajStavkeZaOdobrenje(int lngZupId);
    void VidiStavku(int lngSupId);
    // The item of rsSJedno's current row.
    StavkaPovratniceDobavljacu Stavka() const;

    // Posting to stock and back, in one transaction each.
    bool Proknjizi(int& lngZupId);
    bool Rasknjizi(int& lngZupId);

    // A goods receipt dated 1 January of the year after the return, with its lines; its id, 0
    // for lngZupId 0 or when it failed (nothing made).
    int IskopirajPovratnicuUPrijemnicu(int lngZupId);
    // Every position of the location holding stock (a consignment location: the supplier's
    // articles) added as an item; false (nothing added) on a failure.
    bool PrebacivanjeCelogLageraNaStavke(int lngZupId);
    // For a consignment location and a year: a return on 31 December to every consignor with
    // stock there that delivered in that year, filled with its stock; the first one's id, 0
    // when none was made or on a failure (nothing made). The returns made are in `napravljene`.
    int PravljenjePovratnicaZaSveKomisionare(int lngZlgId, int lngGodina);
    // A book letter of kind "POV" for the returned goods, then the question whether to open it;
    // the letter's id, 0 when none was made (a failure reported, nothing asked).
    int NapraviKnjiznoOdobrenje(int lngZupId);
    // The register's copy of a return with its items, unposted, under the numbering lock: the
    // next free ordinal of the firm in the year of the return's date; a copy the next free
    // number, a storno (marked, its quantities negated) the return's own. The copy's id, 0 after
    // a reported failure (nothing made).
    int Kopiraj(int lngZupId, bool blnStorno);

    // The proposals of a new return: the next ordinal of the active firm in the year, its number
    // ("001/26"); the next item ordinal of a return.
    static int SledeciRedniBroj(int godina = 0);
    static QString SledeciBrojDokumenta(int godina = 0);
    static int SledeciRedniBrojStavke(int lngZupId);
    // Whether the return is posted to stock.
    static bool JeProknjizena(int lngZupId);
    // The numbering scopes: the firm's returns dated in the year, lngZupId left out; the
    // number's without the stornos (which keep their return's number), under the ordinal's lock.
    static RedniBroj::Opseg OpsegRednogBroja(int godina, int lngZupId = 0);
    static RedniBroj::Opseg OpsegBroja(int godina, int lngZupId = 0);

  private:
    int DodajStavkuUTransakciji(int lngZupId, int lngRobId, int lngSupIdPri, int lngRedBr,
                                double dblKolicina, double dblCena, double dblProdCena);
    bool PrebaciLager(int lngZupId);

    DBAccess dba_;
};

}  // namespace zorel
