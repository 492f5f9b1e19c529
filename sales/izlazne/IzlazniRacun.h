// The outgoing invoice declared once: its header (Zi_Rac with what the view procedure adds), the
// properties of clsZir that the class loads and saves, the dialog binds and the register shows.
#pragma once
#include "core/Dokument.h"
#include "sales/izlazne/clsZir.h"

namespace zorel {

extern const std::span<const dokument::Polje<clsZir>> kZir;
extern const dokument::Tabela kTabelaZir;

// The header with the names of what it points to, by its Zir_Id (":Id").
QLatin1String upitZaglavljaZir();

// A field of the header by its column (one the declaration has).
const dokument::Polje<clsZir>& poljeZir(const char* kolona);

dokument::Opis opisIzlaznogRacuna();

}  // namespace zorel
