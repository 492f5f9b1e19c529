// clsZir: the outgoing invoice's class; here its cash-discount rules (Kassas_Konto). Rules exist
// firm-wide (buyer 0, invoice 0), per buyer (invoice 0) and per invoice (buyer 0), optionally
// narrowed to an article group or an article.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <memory>

namespace zorel {

class clsZir {
  public:
    ~clsZir();

    RecordSet rsKasse;  // IzlistajKasse
    RecordSet rsKassa;  // VidiKassu

    // The rules of the level the ids select, with Grp_NAZIV and Rob_NAZIV; an error leaves
    // rsKasse without rows.
    void IzlistajKasse(int lngKomId, int lngPlId, int lngZirId);
    void VidiKassu(int lngKskId);
    // For the active firm: the new Ksk_Id; -1 when none came back; 0 after a reported error.
    int DodajKassu(int lngPlId, int lngZirId, int lngGrpId, int lngRobId, bool blnZaValutu,
                   int lngRokOd, int lngRokDo, double dblProcenat);
    // False when the change failed (reported).
    bool IzmeniKassu(int lngKskId, bool blnZaValutu, int lngRokOd, int lngRokDo,
                     double dblProcenat);
    // False when the delete failed.
    bool BrisiKassu(int lngKskId);

  private:
    DBAccess& dba();
    std::unique_ptr<DBAccess> dba_;
};

}  // namespace zorel
