// A retail invoice's lines as its posting, unposting and catering preparation read them, in
// line-number order, each line once.
#pragma once
#include "data/Sql.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace zorel {

struct StavkaKnjizenjaMLP {
    int simId = 0, zlgId = 0, zlgIdVele = 0, robId = 0, porId = 0;
    double kolicina = 0, prodCen = 0, prosCen = 0, porStopa = 0, vrednost = 0;
    QString trOznaka, naziv;
    bool usluga = false;  // an article type of services: no stock moves
    // The line's location: at selling prices, on consignment.
    bool zlgProdCen = false, zlgKomision = false;
    // The article's positions in the line's location, and the first one's selling price and
    // average.
    int pozicija = 0, brojPozicija = 0;
    double slgProdCen = 0, slgProsCen = 0;
};

// A failing read raises its error.
std::vector<StavkaKnjizenjaMLP> stavkeZaKnjizenje(int zimId);
// The quantity a line leaves stock with and comes back with: to 5 decimals.
double kolicinaIzdavanja(const StavkaKnjizenjaMLP& st);

// The invoice's short work orders: id and whether posted. A failing read raises its error.
std::vector<std::pair<int, bool>> naloziRacuna(int zimId);
// Each short work order of the invoice: a posted one unposted first, then deleted; an order is
// deleted only once its unposting succeeded. False at the first that fails.
bool ukloniNalogeRacuna(int zimId);

// A unit of work of its own on cnBaza (joining an open transaction): false and nothing kept
// when `rad` is false or throws (reported, member `clan`).
bool jedinicaRada(const char* clan, const std::function<bool()>& rad);

}  // namespace zorel
