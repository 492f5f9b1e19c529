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
#include "data/DBAccess.h"
#include "data/RecordSet.h"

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

    bool Brisi(int lngZkpId);
    // The new Zkp_Id; -1 when none came back; 0 after a reported error.
    int Dodaj(int lngPlIdDobavljac, int lngPlIdKupac, int lngRedBr, const QString& strBrDok,
              const QDateTime& dtDatum, const QString& strNapomena);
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
    void ProknjiziFin(int lngZkpId, bool blnOtvori = true);
    void RasknjiziFin(int lngZkpId);
    bool Proknjizi(int lngZkpId);
    bool Rasknjizi(int lngZkpId);

    // The proposals of a new set-off: the ordinal and the number of this year, per firm.
    static int SledeciRedniBroj();
    static QString SledeciBroj();

  private:
    // The set-off is posted to the ledger (read afresh): the refusal is shown.
    bool zakljucana(int lngZkpId);
    bool postavi(int lngZkpId, bool blnProknjizeno);
    DBAccess dba_;
};

}  // namespace zorel
