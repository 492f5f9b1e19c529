// The outgoing invoice declared once: its header (Zi_Rac with what the view procedure adds) and
// its lines (Si_Rac), the properties of clsZir and clsSir that the classes load and save, the
// dialog binds and the register and its lines grid show.
#pragma once
#include "core/Dokument.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"

namespace zorel {

extern const std::span<const dokument::Polje<clsZir>> kZir;
extern const dokument::Tabela kTabelaZir;
// Its lines: clsSir writes them itself.
extern const std::span<const dokument::Polje<clsSir>> kSir;
extern const dokument::Tabela kTabelaSir;

// The header with the names of what it points to, by its Zir_Id (":Id").
const QString& upitZaglavljaZir();
// The same without the sums over its lines (Broj_Stavki, Nabavna_Vrednost), which no print
// draws.
const QString& upitZaglavljaZirZaStampu();

// A field of the header by its column (one the declaration has).
const dokument::Polje<clsZir>& poljeZir(const char* kolona);

dokument::Opis opisIzlaznogRacuna();

}  // namespace zorel
