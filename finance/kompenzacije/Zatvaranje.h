// The special closing declared once (Zatvaranja with the names and numbers its view adds): the
// record its dialog binds.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

// Ids of 0 mean none.
struct Zatvaranje {
    int id = 0, plId = 0, zurId = 0, zirId = 0, redBr = 0;
    QString brDok;
    QDateTime datum, valuta;
    double duguje = 0, potrazuje = 0;
    bool dobavljac = false, kupac = false;
    QString napomena;
    QString plNaziv, zurBrDok, zirBrDok;
};

extern const std::span<const dokument::Polje<Zatvaranje>> kZatvaranje;

}  // namespace zorel
