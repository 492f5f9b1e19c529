// An outgoing invoice as a book entry declared once for its dialog: the entry's members of
// clsZirKnjiga that the dialog's controls show and give back (the class reads and writes them
// itself). The buyer (a legal or a natural person in one label), the rate (the lines may give a
// mix), the bank account and the pledge's depositor are the dialog's own.
#pragma once
#include "core/Dokument.h"
#include "sales/knjiga/clsZirKnjiga.h"

namespace zorel {

extern const std::span<const dokument::Polje<clsZirKnjiga>> kKnjigaIR;

}  // namespace zorel
