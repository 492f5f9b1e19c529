// F_Krediti_Grupni_Izbor: the chooser "  Izbor grupnog kredita" of the active firm's group loans,
// of the creditor the caller sets in Pl_Id (0: every creditor). The caller reads Gkr_Id (0 after
// "Odustani") and Gkr_Naziv.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

struct F_Krediti_Grupni_Izbor {
    static IzborOkvir::Opis opis();
};

}  // namespace zorel
