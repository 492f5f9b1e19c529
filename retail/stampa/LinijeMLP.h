// The retail prints' line table (IR_Stampa_PDV): item rows from the screen's item list by the
// tax rule (margin articles: the base is the margin), the advances the invoice closes, and the
// rules of the ABREL and MARVOK layouts.
#pragma once
#include "data/RecordSet.h"
#include "sales/stampa/TabelaStampe.h"

namespace zorel::stampaMLP {

struct LinijeMLP {
    stampaIR::TabelaStampe tabela;
    double avansi = 0;  // sum of the closed amounts
    int brojAvansa = 0;
};

// How an item row's base and VAT are taken.
enum class PoreskoPravilo {
    Marza,  // margin articles: (price − average) × quantity, rate % of it; others from value
    IzVrednosti,  // the value holds the VAT (margin flag not consulted)
    BezPDV,       // a firm outside VAT: base = value, no VAT
};

// One row per line of the item list (Sim_Red_Br, Rob_NAZIV, Sim_Kolicina, Rob_Jm,
// Sim_Prod_Cen, Sim_Pros_Cen, Por_Stopa, Rob_Id, Sim_Vrednost), walked from its first row and
// left on its first row; nothing rounded.
void DodajStavke(LinijeMLP& l, RecordSet& stavke, PoreskoPravilo pravilo);
// "Avansno pla}eno:" under the last item (none without an item) and one row per advance the
// invoice closes.
void DodajAvanse(LinijeMLP& l, int zimId);
// The MARVOK rows from the invoice's lines read afresh: the price without VAT before the
// discount (a line at 100 % discount: its price before the discount without VAT), the
// discount, base and VAT.
void DodajStavkeMarvok(LinijeMLP& l, int zimId);

}  // namespace zorel::stampaMLP
