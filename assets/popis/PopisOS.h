// The asset stocktaking declared once ("POP_OS"): its header (Zag_Popis_OS with the names of
// its unit and location) on the classes' members, bound to F_ZPopis_OS_Det and shown by
// F_ZPopis_OS_List, and its lines (Stv_Popis_OS with their asset), whose grid F_SPopis_OS
// keeps its own columns.
#pragma once
#include "assets/popis/clsSPopisOS.h"
#include "assets/popis/clsZPopisOS.h"
#include "core/Dokument.h"

namespace zorel {

extern const std::span<const dokument::Polje<clsZPopisOS>> kZPopisOS;
extern const std::span<const dokument::Polje<clsSPopisOS>> kSPopisOS;
extern const dokument::Tabela kTabelaZPopisOS, kTabelaSPopisOS;
dokument::Opis opisPopisaOS();

}  // namespace zorel
