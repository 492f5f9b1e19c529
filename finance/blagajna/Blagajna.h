// The cash document's header declared once (Zag_Blag with the partners' names and the lines'
// totals its view adds): the record its dialog binds.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

// Ids of 0 mean none.
struct Blagajna {
    int id = 0, plId = 0, flId = 0, redBr = 0;
    QString brDok;
    QDateTime datum;
    // Only its time of day is kept, on the zero date.
    QDateTime vreme;
    QString opis;
    bool proknjizenoFin = false;
    QString plNaziv, flNaziv;
    double uplata = 0, isplata = 0;
};

extern const std::span<const dokument::Polje<Blagajna>> kBlagajna;

}  // namespace zorel
