// clsKompenzacija: the set-offs of the active firm (Zag_Komp) with their lines (Stv_Komp), the
// two offer lists of documents that can be set off, the set-off's own posted flag and its
// posting to the ledger under "KOMP".
//
// While a set-off is posted to the ledger its header and lines cannot be changed nor the
// set-off deleted: the member shows "Dokument je proknji`en" and changes nothing. Changing and
// deleting members return whether the procedure succeeded. Posting it either way (Proknjizi,
// ProknjiziFin) is refused, with the reason reported, when it would close one of its documents
// past what is open of it (ZatvaranjaKompenzacije.h).
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsKompenzacija {
  public:
    ~clsKompenzacija();

    RecordSet rsZlista;
    RecordSet rsZJedno;
    RecordSet rsSJedno;
    RecordSet rsUR;
    RecordSet rsIR;

    // The number a new set-off was proposed (empty: none): a number still equal to it at Dodaj
    // is a proposal, taken again under the lock.
    QString strPredlozeniBrDok;
    // The ordinal and number the last Dodaj stored; whether the last Izmeni was refused for a
    // taken ordinal or number (told).
    int lngRedBr = 0;
    QString strBrDok;
    bool blnOdbijeno = false;

    bool Brisi(int lngZkpId);
    // The new Zkp_Id; -1 when none came back; 0 when refused or after a reported error. The
    // ordinal and the number are taken under one lock of the firm and the year of the date: a
    // taken ordinal, and a proposed number another set-off took meanwhile, become the next free
    // ones; a taken number typed or set by the caller is refused with "Broj dokumenta ve}
    // postoji !", nothing written.
    int Dodaj(int lngPlIdDobavljac, int lngPlIdKupac, int lngRedBr, const QString& strBrDok,
              const QDateTime& dtDatum, const QString& strNapomena);
    // False, with blnOdbijeno, when a changed ordinal or number (or one moved into another year)
    // is taken in its scope (told, nothing written); a number kept as it stands stays.
    bool Izmeni(int lngZkpId, int lngPlIdDobavljac, int lngPlIdKupac, int lngRedBr,
                const QString& strBrDok, const QDateTime& dtDatum, const QString& strNapomena);
    void Izlistaj();
    void Vidi(int lngZkpId);
    bool BrisiStavku(int lngSkpId);
    // The new Skp_Id; 0 after an error or a refusal.
    int DodajStavku(int lngZkpId, int lngZurId, int lngZirId, int lngPisId, double dblIznos);
    // Only the amount changes.
    bool IzmeniStavku(int lngSkpId, int lngZurId, int lngZirId, int lngPisId, double dblIznos);
    void VidiStavku(int lngSkpId);
    void IzlistajUlazneRacuneZaObracun(int lngPlId, int lngZkpId);
    void IzlistajIzlazneRacuneZaObracun(int lngPlId, int lngZkpId);
    // The ledger posting and its reversal; what the user decides afterwards goes back to the
    // screen (FinansijskoKnjizenje::Odluci).
    FinansijskoKnjizenje::Odluka ProknjiziFin(int lngZkpId, bool blnOtvori = true);
    FinansijskoKnjizenje::Odluka RasknjiziFin(int lngZkpId);
    bool Proknjizi(int lngZkpId);
    bool Rasknjizi(int lngZkpId);

    // The proposals of a new set-off: the ordinal and the number of this year, per firm.
    static int SledeciRedniBroj();
    static QString SledeciBroj();
    // The numbering scopes: the firm and the year of the date, the set-off lngZkpId left out;
    // the number's (every year with sveGodine: a proposal carries the current year's suffix
    // whatever the date) under the ordinal's lock.
    static RedniBroj::Opseg OpsegRednogBroja(int godina, int lngZkpId = 0);
    static RedniBroj::Opseg OpsegBroja(int godina, int lngZkpId = 0, bool sveGodine = false);
    // The next number with the current year's suffix that no set-off of any date has.
    static QString SledeciSlobodanBroj();

  private:
    // The set-off is posted to the ledger (read afresh): the refusal is shown.
    bool zakljucana(int lngZkpId);
    bool postavi(int lngZkpId, bool blnProknjizeno);
    DBAccess dba_;
};

}  // namespace zorel
