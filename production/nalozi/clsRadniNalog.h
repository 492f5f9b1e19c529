// clsRadniNalog: the classic work orders of the active firm (Zag_Nal, Znl_Vrsta 2), the
// numbered jobs that requisitions, handovers and invoices refer to. They have no lines of
// their own; the list gives the value of the materials requisitioned for each and of the
// products handed over from it.
//
// Dodaj gives the new Znl_Id, -1 when the procedure gave none and 0 after a reported error
// (source "BUS.Radni nalog"); Izmeni is refused for an order posted to stock; Izmeni and
// Brisi give whether the procedure succeeded. Izlistaj and Vidi swallow their errors.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "production/nalozi/BrojeviNaloga.h"

#include <QDateTime>
#include <QString>

namespace zorel {

// The numbers the last add stored, the proposal and the last change's refusal:
// BrojeviNaloga::Nalog.
class clsRadniNalog : public production::nalozi::BrojeviNaloga::Nalog {
  public:
    clsRadniNalog() = default;
    ~clsRadniNalog();
    clsRadniNalog(const clsRadniNalog&) = delete;
    clsRadniNalog& operator=(const clsRadniNalog&) = delete;

    RecordSet rsZlista;
    RecordSet rsZJedno;
    RecordSet rsSlista;
    RecordSet rsSJedno;

    bool Brisi(int lngZnlId);
    // The ordinal and the number are taken at the add under the lock of the firm and the year
    // of the date (BrojeviNaloga): a taken ordinal, and a proposed number another order took
    // meanwhile, become the next free ones; a taken number typed or set by the caller is
    // refused with "Broj dokumenta ve} postoji !" (0, nothing written).
    int Dodaj(int lngRedBr, const QString& strBrDok, const QDateTime& dtDatum,
              const QString& strNapomena, int lngPlId, int lngZirId);
    // A partner of 0 keeps the order's stored partner.
    // False, with blnOdbijeno, when a changed ordinal or number (or one moved into another
    // year) is taken in its scope (told, nothing written); a number kept as it stands stays.
    bool Izmeni(int lngZnlId, int lngRedBr, const QString& strBrDok, const QDateTime& dtDatum,
                const QString& strNapomena, int lngPlId);
    void Izlistaj();
    void Vidi(int lngZnlId);

    // What a new order is proposed: the firm's next ordinal of this year, and the next number
    // of this year, its numeric part three digits wide (more once they are used up) followed
    // by "/" and the two-digit year.
    static int SledeciRedBr();
    static QString SledeciBrDok();

  private:
    DBAccess dba_;
};

}  // namespace zorel
