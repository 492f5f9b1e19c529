// clsNacinPlacanja: payment methods, payment card kinds and payment cards, and the card turnover
// per kind. Errors are reported (source "BUS.Nacin_Placanja") by DodajPlatnuKarticu,
// IzmeniPlatnuKarticu and PrometPoPlatnimKarticama; the other members show nothing and leave
// their set without rows or give false.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>

namespace zorel {

class clsNacinPlacanja {
  public:
    clsNacinPlacanja() = default;
    ~clsNacinPlacanja();
    clsNacinPlacanja(const clsNacinPlacanja&) = delete;
    clsNacinPlacanja& operator=(const clsNacinPlacanja&) = delete;

    RecordSet rsLista;          // Npl_Id, Npl_NAZIV (or Naziv, Vrednost after the turnover)
    RecordSet rsJedno;          // one method
    RecordSet rsVrstePK;        // Vpk_Id, Vpk_NAZIV, Vpk_Procenat
    RecordSet rsPlatneKartice;  // Plk_Id, Vpk_Id, Vpk_NAZIV, Pl_Id, Pl_Naziv, Plk_Procenat
    RecordSet rsPlatnaKartica;

    bool Izlistaj();
    bool Vidi(int lngNplId);
    // The payment methods are shared by every firm: nothing is copied; true when it ran.
    bool Kopiranje();
    bool IzlistajVrstePlatnihKartica();
    bool IzlistajPlatneKartice();
    bool VidiPlatnuKarticu(int lngPlkId);
    // The new card id; -1 when none came back; 0 after a reported error.
    int DodajPlatnuKarticu(int lngVpkId, int lngPlId, double dblProcenat);
    bool IzmeniPlatnuKarticu(int lngPlkId, int lngVpkId, int lngPlId, double dblProcenat);
    bool BrisiPlatnuKarticu(int lngPlkId);
    // One row per card kind: Naziv and Vrednost, the card takings of the active firm from dtOd
    // to dtDo (whole days).
    bool PrometPoPlatnimKarticama(const QDateTime& dtOd, const QDateTime& dtDo);

  private:
    DBAccess dba_;
};

}  // namespace zorel
