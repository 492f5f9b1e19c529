// clsSukOdjava: the items of a consignment sign-off (Suk_Odjava). Every writer of an item
// rewrites the header's value as the sum of its items' values in the same transaction.
#pragma once
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

class clsSukOdjava {
  public:
    int lngSuoID = 0;
    int lngZuoID = 0;
    int lngRobId = -1;
    int lngSupId = 0;  // the goods-receipt line; 0 or less: none
    int lngRedBr = 0;
    double dblKolicina = 0;
    double dblProsCen = 0;  // net price owed to the consignor
    double dblRabat = 0;    // percent, below 100
    double dblProdCen = 0;
    double dblVrednost = 0;                       // loaded only: quantity x net price
    QString strSifra, strRoba, strJm, strSifDob;  // loaded only
    int lngZupRedBr = 0;                          // loaded only

    // The items of one sign-off by ordinal with Rob_Sifra, Rob_Sifra_Dob, Rob_Naziv, Rob_Jm
    // and Zup_Red_Br.
    RecordSet rsLista;

    // The next ordinal of the sign-off, the article -1 and zero values. False on an error.
    bool PostaviInicijalneVrednosti(int lngZuoID);
    bool PostaviSvojstva(int lngSuoID);
    // A failure shows "Gre{ka pri osve`avanju." and keeps the list.
    void NapuniListu(int lngZuoID);
    // The new Suo_Id; -1 on an error or a rebate of 100 or more.
    int Dodaj(int lngZuoID);
    // The id; -1 on an error, a missing row or a rebate of 100 or more.
    int Izmeni(int lngSuoID);
    bool Brisi(int lngSuoID);
    // The sum of the items' values; 0 without items.
    static double SumirajVrednosti(int lngZuoID);
    // The highest rebate the derived rebate sum can take (it divides by 100 minus it).
    static bool IspravanRabat(double rabat) { return rabat < 100; }
};

}  // namespace zorel
