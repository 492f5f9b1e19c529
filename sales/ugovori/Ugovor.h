// The contract's header (Ugovori) declared once over the record its class adds and changes; its
// dialog binds its controls through it. Annexes and lines are entered in the dialog's grids.
#pragma once
#include "core/Dokument.h"
#include "sales/ugovori/clsUgovori.h"

namespace zorel {

extern const std::span<const dokument::Polje<PodaciUgovora>> kUgovor;

}  // namespace zorel
