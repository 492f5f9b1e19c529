// F_Toj_Izbor: the chooser of a unit type. Shown modally; afterwards the caller reads Toj_Id
// (0 when nothing was chosen) and Toj_NAZIV.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

struct F_Toj_Izbor {
    struct Rezultat {
        int Toj_Id = 0;
        QString Toj_NAZIV;
    };
    static IzborOkvir::Opis opis();
    static Rezultat Izaberi();
};

}  // namespace zorel
