// The selling price proposed for a new transfer line, by the first rule that applies: the
// destination position's selling price; 0 into a location at purchase prices; from the source
// position's selling price by the kinds of the two locations; else the article's price with tax
// (to whole units, to the half unit under the "KRESIN" layout).
#pragma once
#include "data/RecordSet.h"

#include <optional>

namespace zorel::prenosnice {

struct UlazCene {
    double cenaPonora = 0;  // the destination position's selling price; 0: none
    bool ponorProdCen = false;
    bool izvorProdCen = false;
    std::optional<double> cenaIzvora;  // the source position's selling price; none: no position
    std::optional<bool> izvorVeleprodaja, ponorVeleprodaja;  // none: the flag is empty
    double porStopa = 0;
    double robCena = 0;
    bool kresin = false;
};

double ProdajnaCena(const UlazCene& u);

// The rule over the stored positions: the transfer's header (a row of clsPrenosnica.Vidi) and
// the article with its rate and price as the position chooser returns them.
double PredloziCenu(const RecordSet& zaglavlje, int robId, double porStopa, double robCena);

}  // namespace zorel::prenosnice
