// The set-off's header declared once (Zag_Komp with the partners' names its view adds): the
// record its dialog binds.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

// Ids of 0 mean none.
struct Kompenzacija {
    int id = 0, plIdDobavljac = 0, plIdKupac = 0, redBr = 0;
    QString brDok;
    QDateTime datum;
    QString napomena;
    bool proknjizeno = false, proknjizenoFin = false;
    QString dobavljac, kupac;
};

extern const std::span<const dokument::Polje<Kompenzacija>> kKompenzacija;

}  // namespace zorel
