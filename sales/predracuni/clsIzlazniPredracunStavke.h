// clsIzlazniPredracunStavke: the pre-invoice item (Si_Pred). It proposes the next line number,
// loads one item or a pre-invoice's items, and adds, changes and deletes an item: the item's tax
// (on the whole-number rate, only when the header carries VAT) and value are computed on every
// save, and the header is saved again with the items' sum, in one transaction with the item.
#pragma once
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

class clsIzlazniPredracunStavke {
  public:
    // ---- Properties. Ids read as -1 for Null; the names are loaded only.
    int lngSiprId = 0, lngZiprId = 0, lngRobId = -1, lngTvId = -1, lngTmId = -1, lngZlgId = -1;
    double dblKolicina = 0, dblRabat = 0, dblVrednost = 0;
    int lngRedBr = 0;
    QString strSifra, strRoba, strOpis, strVozilo, strMotor, strSifraDob, strLager;
    int lngPorId = -1;
    double dblProsCen = 0, dblCena = 0, dblStopa = 0, dblPorez = 0;
    QString strJm;
    bool blnImaPorez = false;

    RecordSet rsLista;  // NapuniListu

    // The next line number of the pre-invoice, no goods, rate or location, zero amounts;
    // lngZiprId, lngTvId and lngTmId keep what they held. False on an error.
    bool PostaviInicijalneVrednosti(int lngZiprId);
    bool PostaviSvojstva(int lngSiprId);
    // The items of the pre-invoice by line number, with their goods' names (items of goods that
    // no longer exist are left out). A failure shows "Gre{ka pri osve`avanju." and keeps the
    // list.
    void NapuniListu(int lngZiprId);
    // The new Sipr_Id; -1 on an error or when the header's check refuses (after its message;
    // nothing written).
    int Dodaj(int lngZiprId);
    // The id; -1 as for Dodaj.
    int Izmeni(int lngSiprId);
    bool Brisi(int lngSiprId);
    // The sum of Sipr_Vrednost over the pre-invoice's items, 0 without items.
    static double SumirajVrednosti(int lngZiprId);
    // The item's pre-invoice; 0 when it is missing.
    static int DajZiprId(int lngSiprId);
    // Tax and value from quantity, price and discount: the whole-number rate when the header
    // carries VAT, no tax without it. Nothing is rounded.
    void Izracunaj(bool imaPorez, int stopa);
};

}  // namespace zorel
