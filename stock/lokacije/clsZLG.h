// clsZLG: the stock locations (table Zag_Lag). One object holds one list at a time in rsLista.
#pragma once
#include "core/RecordSet.h"

namespace zorel {

// Which locations NapuniListu lists. A structured condition in place of a WHERE text: every
// value is bound.
struct UslovZLG {
    enum class Obim {
        // The active firm's locations; while blnPrisutan is set the location lngZlgIdNasLager
        // is left out.
        AktivnaFirma,
        // The locations named "Nas lager" of every firm, none left out (the system parameters
        // look the default warehouse up with it).
        NasLagerSvihFirmi,
    };
    Obim obim = Obim::AktivnaFirma;
};

class clsZLG {
  public:
    clsZLG();
    ~clsZLG();
    clsZLG(const clsZLG&) = delete;
    clsZLG& operator=(const clsZLG&) = delete;

    RecordSet rsLista;  // the last list filled; empty when the object is created

    // Fills rsLista with the locations, with their partner, person, unit and place, ordered by
    // Zlg_Red_Br. A failure shows "Gre{ka pri osve`avanju." (title "Lager"), leaves rsLista as
    // it was and returns false.
    bool NapuniListu(const UslovZLG& uslov = {});
};

}  // namespace zorel
