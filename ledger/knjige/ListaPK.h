// The list of the PK book as its screen and print show it: the rows of clsFin.rsLista in their
// order, numbered by position (PK_1), with each amount's brought-forward (PK_DONOS_) and
// carried-forward (PK_PRENOS_) sums over the list, and every zero amount made empty.
#pragma once
#include "data/RecordSet.h"

namespace zorel::knjigaPK {

RecordSet NapraviListu(RecordSet rsLista);

}  // namespace zorel::knjigaPK
