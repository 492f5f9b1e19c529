// The interest calculation's header declared once (Zaglavlja_Obracuna_Kamata with the partners'
// names, the invoice's number and the instalment its view adds): the record its dialog binds.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

// Ids of 0 mean none.
struct ObracunKamata {
    int id = 0, plId = 0, flId = 0, zirId = 0, rataId = 0, redBr = 0;
    QString brDok;
    QDateTime datum, datumRacuna, datumValute, datumDo;
    double dugovanje = 0, placeno = 0, osnova = 0;
    QString napomena;
    bool interni = false;
    int tipStope = 0;
    double fiksnaStopa = 0;
    QString plNaziv, flNaziv, zirBrDok, krePartija;
    QDateTime rataDatum;
    // What the instalment's field shows: the loan's account, ":" and the instalment's day.
    QString rata;
};

extern const std::span<const dokument::Polje<ObracunKamata>> kObracunKamata;

// The record of a row of the view, with what its instalment shows.
ObracunKamata obracunKamata(const RecordSet& r);

}  // namespace zorel
