// clsIspravkaPozicije: the active firm's corrections of financial-statement positions by year
// and AOP number (up to 8 characters).
#pragma once
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

class clsIspravkaPozicije {
  public:
    clsIspravkaPozicije();
    ~clsIspravkaPozicije();
    clsIspravkaPozicije(const clsIspravkaPozicije&) = delete;
    clsIspravkaPozicije& operator=(const clsIspravkaPozicije&) = delete;

    RecordSet rsLista;  // Ip_Id, Ip_Godina, Ip_AOP, Ip_Ispravka, Ip_Tekuca_Godina
    RecordSet rsJedno;

    bool Izlistaj();
    bool Vidi(int lngIpId);
    // The new Ip_Id; -1 when nothing returns; 0 after a reported error.
    int Dodaj(int lngGodina, const QString& strAOP, double dblIspravka, bool blnTekucaGodina);
    bool Izmeni(int lngIpId, int lngGodina, const QString& strAOP, double dblIspravka,
                bool blnTekucaGodina);
    // The procedure's result.
    bool Brisi(int lngIpId);
};

}  // namespace zorel
