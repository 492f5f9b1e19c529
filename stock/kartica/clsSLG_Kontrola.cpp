// The lists of clsSLG read from the stock card: positions of a location out of agreement with
// the card or with their own prices, and the location re-summed from its card.
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/pozicije/clsSLG.h"

namespace zorel {

int clsSLG::NapuniListuZaKontrolu(int zlgId, int godina, bool kolicina, bool nabVred, bool prodVred,
                                  bool nivelacija, bool prosCen) {
    // The last flag given wins.
    int vrsta = 0;
    if (kolicina) vrsta = 1;
    if (nabVred) vrsta = 2;
    if (prodVred) vrsta = 3;
    if (nivelacija) vrsta = 4;
    if (prosCen) vrsta = 5;
    return Napuni(rsLista, QStringLiteral("s_Stv_Lag_Lista_Za_Kontrolu"),
                  {klasifikacija::ceo("@ZlgId", zlgId), klasifikacija::ceo("@Godina", godina),
                   klasifikacija::ceo("@Vrsta", vrsta)},
                  QStringLiteral("Stavke lagera"));
}

void clsSLG::SumiranjeLagera(int zlgId, int godina) {
    dba_.RunSP(QStringLiteral("s_Slg_Sumiranje"),
               {klasifikacija::ceo("@ZlgId", zlgId), klasifikacija::ceo("@Godina", godina)});
}

}  // namespace zorel
