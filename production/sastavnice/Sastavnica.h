// The bill of materials' header declared once: its fields (Zag_Sast) as the view procedure gives
// them and its dialog binds them.
#pragma once
#include "core/Dokument.h"

#include <QString>

namespace zorel {

struct Sastavnica {
    int id = 0, robId = 0, redBr = 0;
    double kolicina = 0;
    QString naziv, napomena;
    bool poslovnaTajna = false;
    QString robNaziv, jmOznaka;
};

extern const std::span<const dokument::Polje<Sastavnica>> kSastavnica;

}  // namespace zorel
