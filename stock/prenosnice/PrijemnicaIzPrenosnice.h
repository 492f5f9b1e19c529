// What stock documents need of folders above stock, installed by those folders at start-up:
// the goods receipt a transfer is copied into (sales/prijemnice) and the purchase-calculation
// number a document bringing goods into a location takes when it is posted
// (purchasing/kalkulacije).
#pragma once
#include <functional>

namespace zorel {

namespace PrijemnicaIzPrenosnice {

struct Stavka {
    int robId = 0, porId = 0, redBr = 0;
    double kolicina = 0, nabCena = 0, prodCena = 0;
};

struct Prijemnica {
    // The goods-receipt header dialog in add mode: the new Zup_Id, 0 when cancelled.
    std::function<int()> nova;
    // One line of the receipt, its values and the receipt's total recomputed; false on an error.
    std::function<bool(int zupId, const Stavka& st)> dodajStavku;
    // The goods-receipt register on the receipt.
    std::function<void(int zupId)> otvori;
};

// Installs (an empty one removes) the receipt and gives back the one it replaced; nothing is
// copied without it.
Prijemnica postavi(Prijemnica p);
const Prijemnica& prijemnica();

}  // namespace PrijemnicaIzPrenosnice

namespace BrojKalkulacije {

// The next purchase-calculation number of the receiving location in the year; postavi gives back
// the one it replaced.
using Sledeci = std::function<int(int zlgId, int godina)>;
Sledeci postavi(Sledeci f);
bool postavljen();
// The next number; 0 when none is installed or it failed.
int sledeci(int zlgId, int godina);

}  // namespace BrojKalkulacije

}  // namespace zorel
