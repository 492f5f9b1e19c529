// The retail sales charts' points: the active firm's receipts only (posted or printed by day,
// every receipt by hour), dates and the location bound.
#pragma once
#include <QDate>
#include <QString>
#include <vector>

class QChartView;

namespace zorel::GrafikoniPrometa {

struct Tacka {
    QString oznaka;
    double vrednost = 0;
};

// One point per day of the month (its real length: 29 in a leap February), labelled 1, 2, ...:
// the lines' values of the receipts posted or printed that day, at the location when above 0.
std::vector<Tacka> PoDanima(int godina, int mesec, int zlgId);
// 24 points, hours 0 to 23: the receipts' values by the hour of their time, posted or not, in
// the whole days od .. do_ (an invalid date: no bound).
std::vector<Tacka> PoSatima(const QDate& od, const QDate& do_);
// The chart of `cart` replaced by one bar series of the points.
void Nacrtaj(QChartView* cart, const std::vector<Tacka>& tacke);

}  // namespace zorel::GrafikoniPrometa
