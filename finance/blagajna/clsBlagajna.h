// clsBlagajna: the cash desk's documents (Zag_Blag) and lines (Stv_Blag) of the active firm,
// for either of its two cash desks (blnBonova: the voucher cash desk), with the daily journal
// and the balance up to a day. Every call is one procedure with its parameters in order.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsBlagajna {
  public:
    clsBlagajna();
    ~clsBlagajna();
    clsBlagajna(const clsBlagajna&) = delete;
    clsBlagajna& operator=(const clsBlagajna&) = delete;

    RecordSet rsZlista;  // the documents (Izlistaj)
    RecordSet rsZJedno;  // one document (Vidi)
    RecordSet
        rsSlista;  // the lines of a document (IzlistajStavke) or the journal (IzlistajDnevnik)
    RecordSet rsSJedno;  // one line (VidiStavku) or the balance (Stanje)

    // The document with its lines and their payment links; false when it failed.
    bool Brisi(int lngZblgId);
    bool Izlistaj(bool blnBonova);
    bool Vidi(int lngZblgId);
    // The new Zblg_Id (unposted); -1 when none came back; 0 after a reported error or a refusal
    // (strOdbijeno). The ordinal is given under the lock of the firm's cash desk and the year of
    // datDatum: a taken one becomes the next free one, left in lngRedBr for the dialog to tell.
    int Dodaj(int lngPlId, int lngFlId, int lngRedBr, const QString& strBrDok,
              const QDateTime& datDatum, const QDateTime& datVreme, const QString& strOpis,
              bool blnBonova);
    // False when the change failed or was refused (strOdbijeno): an ordinal changed, or moved
    // into another year, that another document of the cash desk holds there. An ordinal kept as
    // it stands stays, a repeat an older database holds among them.
    bool Izmeni(int lngZblgId, int lngPlId, int lngFlId, int lngRedBr, const QString& strBrDok,
                const QDateTime& datDatum, const QDateTime& datVreme, const QString& strOpis);
    // The line with its payment links.
    bool BrisiStavku(int lngSblgId);
    bool IzlistajStavke(int lngZblgId);
    bool VidiStavku(int lngSblgId);
    int DodajStavku(int lngZblgId, int lngVbpId, int lngPlId, int lngFlId, int lngRedBr,
                    double dblUplata, double dblIsplata, const QString& strNapomena);
    bool IzmeniStavku(int lngSblgId, int lngVbpId, int lngPlId, int lngFlId, int lngRedBr,
                      double dblUplata, double dblIsplata, const QString& strNapomena);
    // The lines of the day's documents.
    bool IzlistajDnevnik(const QDateTime& datDatum, bool blnBonova);
    // Stanje (up to and including the day), Uplata and Isplata (of the day) into rsSJedno.
    bool Stanje(const QDateTime& datDatum, bool blnBonova);

    // The copy of a document with its lines, unposted, its links left behind; the new Zblg_Id.
    // Its ordinal, taken under the lock, follows the highest of both cash desks of the firm in
    // the year of its date (lngRedBr). A failure rolls it back and raises.
    int Kopiraj(int lngZblgId);

    // The proposed ordinal of a new document of the cash desk: today's year, per firm.
    static int SledeciRedniBroj(bool blnBonova);
    // The ordinal's scope: the firm's cash desk in the year (lngZblgId: the document left out).
    static RedniBroj::Opseg OpsegRednogBroja(bool blnBonova, int godina, int lngZblgId = 0);

    // The ordinal the last Dodaj or Kopiraj stored.
    int lngRedBr = 0;
    // Why the last Dodaj or Izmeni was refused, for the dialog to say; empty: not refused.
    QString strOdbijeno;

  private:
    bool Lista(RecordSet& cilj, const char* ime, const DBAccess::Lista& l);
    DBAccess dba_;
};

}  // namespace zorel
