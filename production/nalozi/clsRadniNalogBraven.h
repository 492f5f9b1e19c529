// clsRadniNalogBraven: the work order with operations of one client's variant (Zag_Nal of
// family 3): one product for a customer, its material lines (issued from stock) and its
// operation lines (work with a worker and a day). Posting to stock is the short order's.
//
// Queries replace their set (empty after a failure, which goes unreported). Changing and
// deleting members give whether the procedure ran; an order posted to stock refuses its
// changes with the error box.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "production/nalozi/BrojeviNaloga.h"

#include <QDateTime>
#include <QString>

namespace zorel {

// The numbers the last add stored, the proposal and the last change's refusal:
// BrojeviNaloga::Nalog.
class clsRadniNalogBraven : public production::nalozi::BrojeviNaloga::Nalog {
  public:
    clsRadniNalogBraven() = default;
    ~clsRadniNalogBraven();
    clsRadniNalogBraven(const clsRadniNalogBraven&) = delete;
    clsRadniNalogBraven& operator=(const clsRadniNalogBraven&) = delete;

    RecordSet rsZlista;
    RecordSet rsZJedno;
    RecordSet rsSlista;
    RecordSet rsSJedno;

    // The order with its lines; false for an order posted to stock or when the call failed.
    bool Brisi(int lngZnlId);

    // The new order's id; -1 when none came back, 0 after a reported error.
    // The ordinal and the number are taken at the add under the lock of the firm and the year
    // of the date (BrojeviNaloga): a taken ordinal, and a proposed number another order took
    // meanwhile, become the next free ones; a taken number typed or set by the caller is
    // refused with "Broj dokumenta ve} postoji !" (0, nothing written).
    int Dodaj(int lngPlId, int lngZlgId, int lngRobId, int lngRedBr, const QString& strBrDok,
              const QDateTime& dtDatum, const QDateTime& dtDatumOd, const QDateTime& dtDatumDo,
              double dblKolicina);
    // False, with blnOdbijeno, when a changed ordinal or number (or one moved into another
    // year) is taken in its scope (told, nothing written); a number kept as it stands stays.
    bool Izmeni(int lngZnlId, int lngPlId, int lngZlgId, int lngRobId, int lngRedBr,
                const QString& strBrDok, const QDateTime& dtDatum, const QDateTime& dtDatumOd,
                const QDateTime& dtDatumDo, double dblKolicina);
    void Izlistaj();
    void Vidi(int lngZnlId);

    // Refused without a message for a line of an order posted to stock.
    bool BrisiStavku(int lngSnlId);
    // A material line passes 0 for the operation, an operation line 0 for the location and the
    // article. The new line's id; -1 when none came back; 0 when refused or after an error.
    int DodajStavku(int lngZnlId, int lngZlgId, int lngRobId, int lngOpId, int lngFlId,
                    int lngRedBr, double dblKolicina, double dblCena, const QDateTime& dtDatum);
    // An invalid or zero date clears the line's day.
    bool IzmeniStavku(int lngSnlId, int lngZlgId, int lngRobId, int lngOpId, int lngFlId,
                      int lngRedBr, double dblKolicina, double dblCena, const QDateTime& dtDatum);
    void IzlistajStavke(int lngZnlId);
    // The print lines (Red_Br, Operacija, Naziv, Jm, Kolicina, Cena, Vrednost); empty after an
    // error.
    RecordSet IzlistajStavkeZaStampu(int lngZnlId);
    void VidiStavku(int lngSnlId);
    // An unposted copy numbered "broj" with the next ordinal of the year of its date, taken under
    // the lock; its id, 0 after a reported error.
    int Kopiraj(int lngZnlId);

  private:
    bool proknjizen(int znlId);

    DBAccess dba_;
};

}  // namespace zorel
