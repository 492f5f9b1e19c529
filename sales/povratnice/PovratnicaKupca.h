// The customer return declared once: its header (Zi_Pov, the record its class adds and changes)
// and lines (Si_Pov) as the add and change procedures write them and the view procedures give
// them.
#pragma once
#include "core/Dokument.h"
#include "sales/povratnice/clsPovratnicaKupca.h"

namespace zorel {

struct StavkaPovratniceKupca {
    int id = 0, zipId = 0, robId = 0, redBr = 0;
    double kolicina = 0, cena = 0, prodCena = 0;
};

extern const std::span<const dokument::Polje<PovratnicaKupca>> kPovratnicaKupca;
extern const std::span<const dokument::Polje<StavkaPovratniceKupca>> kStavkaPovratniceKupca;
extern const dokument::Tabela kTabelaPovratniceKupca, kTabelaStavkiPovratniceKupca;

}  // namespace zorel
