// The outgoing pre-invoice declared once: its header (Zi_Pred with the names the view adds)
// and its items (Si_Pred), the properties of clsIzlazniPredracun and clsIzlazniPredracunStavke
// that the classes load and save.
#pragma once
#include "core/Dokument.h"
#include "sales/predracuni/clsIzlazniPredracun.h"
#include "sales/predracuni/clsIzlazniPredracunStavke.h"

namespace zorel {

extern const std::span<const dokument::Polje<clsIzlazniPredracun>> kZipr;
extern const dokument::Tabela kTabelaZipr;
extern const std::span<const dokument::Polje<clsIzlazniPredracunStavke>> kSipr;
extern const dokument::Tabela kTabelaSipr;

// The pre-invoice as the program lists its declared documents: its dialog and its register.
dokument::Opis opisPredracuna();

}  // namespace zorel
