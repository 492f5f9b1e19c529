// F_Dokument_Izbor: the document-type chooser ("  Izbor dokumenata"). Shown modally; the caller
// reads Dok_Id (0: none chosen), Dok_Oznaka and Dok_Naziv.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Dokument_Izbor();

}  // namespace zorel
