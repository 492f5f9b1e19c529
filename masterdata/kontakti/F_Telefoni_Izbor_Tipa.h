// F_Telefoni_Izbor_Tipa: the phone-type chooser, the phone types' declared chooser. Shown
// modally; afterwards the caller reads the result (Tt_Id 0 when nothing was chosen). Only types
// that have a name are offered.
#pragma once
#include <QString>

namespace zorel {

struct F_Telefoni_Izbor_Tipa {
    struct Rezultat {
        int Tt_Id = 0;
        QString Tt_NAZIV;
    };
    // Shows the chooser modally.
    static Rezultat Izaberi();
};

}  // namespace zorel
