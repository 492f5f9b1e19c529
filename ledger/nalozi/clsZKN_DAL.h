// clsZKN_DAL: the database calls of journal voucher headers (Zag_Kn). Keeps no state. "@KomId"
// is always the active firm. Dodaj and Izmeni report their errors (source "BUS.Zag_KN"); the
// other members return an empty result without a message of their own.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsZKN_DAL {
  public:
    // s_ZKN_Lista: the firm's vouchers of a document type (0 = every type) and voucher type
    // (0 = every type) in the document-date and posting-date ranges; a zero start date counts
    // from 1 January 1900, a zero end date up to 31 December 2100.
    RecordSet Izlistaj(int lngDokId, const QDateTime& dtOd, const QDateTime& dtDo, int lngTknId,
                       const QDateTime& dtOdKnj, const QDateTime& dtDoKnj);
    // s_ZKN_Lista_Po_IDu: the one voucher.
    RecordSet IzlistajPoIDu(int lngZknId);
    // s_ZKN_Vidi: one voucher with Saldo and the voucher type's name.
    RecordSet Vidi(int lngZknId);
    // The new Zkn_Id; -1 when the procedure returned nothing; 0 after an error. Not posted.
    int Dodaj(int lngDokId, int lngRedBr, const QString& strBrDok, const QDateTime& dtDatum,
              const QDateTime& dtDatumKnjizenja, const QString& strOpis, int lngIdent,
              int lngTknId);
    // Dodaj with the current year's next ordinal, taken in the statement that adds the voucher
    // (s_ZKN_Dodaj_Sledeci); blnZakljucano: the caller's transaction holds the year's numbering
    // lock already.
    int DodajSledeci(int lngDokId, const QString& strBrDok, const QDateTime& dtDatum,
                     const QDateTime& dtDatumKnjizenja, const QString& strOpis, int lngIdent,
                     int lngTknId, bool blnZakljucano);
    bool Izmeni(int lngZknId, int lngDokId, int lngRedBr, const QString& strBrDok,
                const QDateTime& dtDatum, const QDateTime& dtDatumKnjizenja, const QString& strOpis,
                bool blnProknjizeno, int lngTknId);
    // Deletes the voucher with its lines; false when the database refused.
    bool Brisi(int lngZknId);
    // s_ZKN_Kontrola_Naloga: the firm's vouchers of the current calendar year that are not
    // closed, one row each.
    RecordSet KontrolaNaloga();
};

}  // namespace zorel
