// clsFin: the voucher types (Tipovi_Knjiznih_Naloga, shared by all firms). Adding and
// changing report their errors with the source "BUS.PK"; the others return without a message.
#pragma once
#include "core/RecordSet.h"

#include <QString>

namespace zorel {

class clsFin {
public:
    clsFin();
    ~clsFin();
    clsFin(const clsFin&) = delete;
    clsFin& operator=(const clsFin&) = delete;

    RecordSet rsLista;  // voucher types
    RecordSet rsJedno;  // one voucher type

    // The new Tkn_Id; 0 after an error.
    int DodajTipKnjiznogNaloga(const QString& strNaziv, const QString& strOznaka);
    bool IzmeniTipKnjiznogNaloga(int lngTknId, const QString& strNaziv, const QString& strOznaka);
    // The procedure's result (false when refused).
    bool BrisiTipKnjiznogNaloga(int lngTknId);
    bool VidiTipKnjiznogNaloga(int lngTknId);
    // Tkn_Id, Tkn_NAZIV, Tkn_Oznaka into rsLista.
    bool IzlistajTipoveKnjiznihNaloga();
};

}  // namespace zorel
