// clsRadniNalogKratki: the short work order (Zag_Nal of the short family, lines in Stv_Nal):
// one product made from materials, posted to stock under "RN". Orders entered by hand and
// orders made by retail posting (Zim_Id set) share it.
//
// The lines of an order posted to stock cannot be added, written or deleted, and such an order
// is not deleted. Queries replace their set (empty after a failure, which the data layer
// reports). Changing and deleting members give whether the procedure ran.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "production/nalozi/BrojeviNaloga.h"

#include <QDateTime>
#include <QString>

namespace zorel {

// The numbers the last add stored, the proposal and the last change's refusal:
// BrojeviNaloga::Nalog.
class clsRadniNalogKratki : public production::nalozi::BrojeviNaloga::Nalog {
  public:
    clsRadniNalogKratki() = default;
    ~clsRadniNalogKratki();
    clsRadniNalogKratki(const clsRadniNalogKratki&) = delete;
    clsRadniNalogKratki& operator=(const clsRadniNalogKratki&) = delete;

    RecordSet rsZlista;
    RecordSet rsZJedno;
    RecordSet rsSlista;
    RecordSet rsSJedno;

    // The order, its lines and its "RN" journal row, in one transaction (joining an open one);
    // false for an order posted to stock, or when a write failed (nothing deleted then).
    bool Brisi(int lngZnlId);

    // A new order of the active firm, not posted; its id, -1 when none came back, 0 after a
    // reported error.
    // The ordinal and the number are taken at the add under the lock of the firm and the year
    // of the date (BrojeviNaloga): a taken ordinal, and a proposed number another order took
    // meanwhile, become the next free ones; a taken number typed or set by the caller is
    // refused with "Broj dokumenta ve} postoji !" (0, nothing written).
    int Dodaj(int lngZlgId, int lngRobId, int lngRedBr, const QString& strBrDok,
              const QDateTime& dtDatum, double dblKolicina, double dblCena, double dblProdCena,
              const QString& strNapomena = QString());
    // False, with blnOdbijeno, when a changed ordinal or number (or one moved into another
    // year) is taken in its scope (told, nothing written); a number kept as it stands stays.
    bool Izmeni(int lngZnlId, int lngZlgId, int lngRobId, int lngRedBr, const QString& strBrDok,
                const QDateTime& dtDatum, double dblKolicina, double dblCena, double dblProdCena,
                const QString& strNapomena);
    // The firm's short orders, of the period when one is given (either end may be left open).
    void Izlistaj(const QDateTime& dtOd = QDateTime(), const QDateTime& dtDo = QDateTime());
    void IzlistajPoMaloprodajnomRacunu(int lngZimId);
    void Vidi(int lngZnlId);
    void VidiElementarno(int lngZnlId);
    // Links the order to the retail invoice whose posting made it.
    bool PoveziSaRacunom(int lngZnlId, int lngZimId);

    bool BrisiStavku(int lngSnlId);
    int DodajStavku(int lngZnlId, int lngZlgId, int lngRobId, int lngRedBr, double dblKolicina,
                    double dblCena);
    bool IzmeniStavku(int lngSnlId, int lngZlgId, int lngRobId, int lngRedBr, double dblKolicina,
                      double dblCena, double dblSkartProcenat, double dblProdCena);
    void IzlistajStavke(int lngZnlId);
    void VidiStavku(int lngSnlId);

    // Posting to stock and unposting, each in one transaction guard on cnBaza (joining the
    // caller's). An order of a retail invoice skips the journal checks.
    bool Proknjizi(int& lngZnlId);
    bool Rasknjizi(int& lngZnlId);

    // The order's material lines from the product's first bill the sign-in may see (the
    // catering twin: the first of every bill): per material line the gross quantity for the
    // order's quantity, issued from the order's location (or lngZlgIdZaStavke above 0) at its
    // position's average price, the scrap percent kept; operation lines are left out. The
    // header's cost price becomes the materials' cost per unit, which is returned; 0 and no
    // line when the product has no bill, 0 after a reported error.
    double NapraviStavkeNaloga(int lngZnlId, int lngRobId, double dblKolicina,
                               int lngZlgIdZaStavke);
    double NapraviStavkeNalogaZaKafic(int lngZnlId, int lngRobId, double dblKolicina);

  private:
    // The posting's write of the header's cost and selling price, the other fields as stored;
    // with `proknjizen` the header is also flagged posted to stock. Reported as Izmeni's.
    bool upisiCene(int lngZnlId, double dblCena, double dblProdCena, bool proknjizen);
    double napravi(const char* clan, const char* procedura, const DBAccess::Lista& l,
                   bool imaSastavnicu);
    bool proknjizen(int znlId);

    DBAccess dba_;
};

}  // namespace zorel
