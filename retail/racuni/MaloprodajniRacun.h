// The retail invoice declared once: its header (Zim_Rac with the names its full load adds) and
// its lines (Sim_Rac), the members of clsZaglavljeMLPracuna and clsStavkeMLPracuna that the
// classes load and save. Both classes write their tables themselves.
#pragma once
#include "core/Dokument.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"

namespace zorel {

extern const std::span<const dokument::Polje<clsZaglavljeMLPracuna>> kZim;
extern const dokument::Tabela kTabelaZim;
extern const std::span<const dokument::Polje<clsStavkeMLPracuna>> kSim;
extern const dokument::Tabela kTabelaSim;

}  // namespace zorel
