// clsBlagajna: the cash desk's documents (Zag_Blag) and lines (Stv_Blag) of the active firm,
// for either of its two cash desks (blnBonova: the voucher cash desk), with the daily journal
// and the balance up to a day. Every call is one procedure with its parameters in order.
#pragma once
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
    // The new Zblg_Id (unposted); -1 when none came back; 0 after a reported error.
    int Dodaj(int lngPlId, int lngFlId, int lngRedBr, const QString& strBrDok,
              const QDateTime& datDatum, const QDateTime& datVreme, const QString& strOpis,
              bool blnBonova);
    // False when the change failed.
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

    // The proposed ordinal of a new document of the cash desk: today's year, per firm.
    static int SledeciRedniBroj(bool blnBonova);

  private:
    bool Lista(RecordSet& cilj, const char* ime, const DBAccess::Lista& l);
    DBAccess dba_;
};

}  // namespace zorel
