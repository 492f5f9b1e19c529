// The exchange-difference calculation's header declared once (Zag_Obracuni_Kursnih_Razlika with
// the currency's name its view adds): the record its dialog binds.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

// Ids of 0 mean none.
struct ObracunKursnihRazlika {
    int id = 0, valId = 0, redBr = 0;
    QString brDok;
    QDateTime datum;
    double kurs = 0;
    QString napomena;
    bool proknjizenoFin = false;
    QString valNaziv;
};

extern const std::span<const dokument::Polje<ObracunKursnihRazlika>> kObracunKursnihRazlika;

}  // namespace zorel
