// The stock card's chart data: one point per day from 1 January of the first movement's year to
// 31 December of the last movement's year, each with the quantities received and issued up to and
// including that day and their difference; a day without movements repeats the day before. The
// label is the month number on the first of a month, empty otherwise.
#pragma once
#include "data/RecordSet.h"

#include <QDate>
#include <QString>
#include <vector>

namespace zorel::GrafikonKartice {

struct Dan {
    QDate datum;
    double ulaz = 0;
    double izlaz = 0;
    double stanje = 0;
    QString oznaka;
};

// Over the card's Datum, Kol_Ul and Kol_Izl (Null as 0), whatever its order; empty for a card
// without rows. The card's cursor is left alone.
std::vector<Dan> Tacke(const RecordSet& kartica);

}  // namespace zorel::GrafikonKartice
