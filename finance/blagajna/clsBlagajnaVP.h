// clsBlagajnaVP: the cash-desk movement kinds (Vrste_Blagajnickih_Promena), kept per firm and
// matched across firms by their mark. "@KomId" is always the active firm.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

class clsBlagajnaVP {
  public:
    clsBlagajnaVP();
    ~clsBlagajnaVP();
    clsBlagajnaVP(const clsBlagajnaVP&) = delete;
    clsBlagajnaVP& operator=(const clsBlagajnaVP&) = delete;

    RecordSet rsLista;  // Vbp_Id, Vbp_NAZIV, Vbp_Oznaka, Kon_Konto
    RecordSet rsJedan;  // Vbp_Id, Vbp_NAZIV, Vbp_Oznaka

    // The firm's kinds into rsLista; false after an error, which is ignored.
    bool Izlistaj();
    // One kind into rsJedan; false after an error, which is ignored.
    bool Vidi(int lngVbpId);
    // The new Vbp_Id; -1 when the procedure returns nothing; 0 after a reported error.
    int Dodaj(const QString& strNaziv, const QString& strOznaka);
    // False when the change failed (reported). The mark is cut to the 5 characters the look-up
    // by mark takes.
    bool Izmeni(int lngVbpId, const QString& strNaziv, const QString& strOznaka);
    // False when the delete failed (a kind that cash lines use is refused).
    bool Brisi(int lngVbpId);
    // The kind with the mark in that firm of the transfer database, added there under the name
    // when missing; 0 after a reported error.
    int NadjiNaServeruZaPrenos(int srv_lngKomId, const QString& strNaziv, const QString& strOznaka);
    // The active firm's kind with the mark, added under the name when the firm has none;
    // 0 after a reported error.
    int NadjiUAgenciji(const QString& strNaziv, const QString& strOznaka);

  private:
    DBAccess dba_;
};

}  // namespace zorel
