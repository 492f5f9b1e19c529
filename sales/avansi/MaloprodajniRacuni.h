// What the closing of advances reads of a retail invoice (clsZaglavljeMLPracuna). Retail
// invoices are kept by a later folder, which installs these at registration; until then there
// is no retail invoice to close an advance with.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace zorel::MaloprodajniRacuni {

struct Usluge {
    // PostaviSvojstva: the invoice's value Zim_Vrednost, tax included; none when it does not
    // exist or cannot be read.
    std::function<std::optional<double>(int lngZimId)> vrednost;
    // NapuniListuGrupnoPoPorezima: Tr_Id, Por_Id, Por_Stopa and Iznos (the lines' values) per
    // goods type and tax rate.
    std::function<RecordSet(int lngZimId)> grupnoPoPorezima;
};

Usluge postavi(Usluge u);
bool postoje();
std::optional<double> Vrednost(int lngZimId);
RecordSet GrupnoPoPorezima(int lngZimId);

// What a pre-invoice writes into a retail invoice (clsZaglavljeMLPracuna, clsStavkeMLPracuna,
// clsZimPlacanja), installed by the retail folder beside the services above.
struct ZaglavljeIzPredracuna {
    int plId = -1, flId = -1, ziprId = 0;
    QDateTime datum, valuta;
    QString napomena;
};
struct StavkaIzPredracuna {
    int zlgId = -1, robId = -1, porId = -1, redBr = 0;
    double kolicina = 0, prodCen = 0, porez = 0, popust = 0;  // prodCen: with VAT
};
struct Predracuni {
    // A new retail invoice (zimId 0: proposed, then added) or that one, given the header's
    // values and a value of 0: its Zim_Id, -1 on an error.
    std::function<int(int zimId, const ZaglavljeIzPredracuna&)> zaglavlje;
    // A line added, then saved again with its discount: its Sim_Id, -1 when refused or on an
    // error.
    std::function<int(int zimId, const StavkaIzPredracuna&)> stavka;
    // The bank-transfer payment row (Npl_Id 1) set to the invoice's value; false on an error.
    std::function<bool(int zimId)> naplataVirmanom;
};
Predracuni postaviPredracune(Predracuni p);
// Empty functions until the retail folder installs them.
const Predracuni& predracuni();

}  // namespace zorel::MaloprodajniRacuni
