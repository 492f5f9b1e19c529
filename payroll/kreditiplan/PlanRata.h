// The instalment plan of a loan: equal principal parts, the first instalment after the grace
// period carrying the intercalary interest of the whole value for those days (unrounded), each
// later one the interest on the declining balance for the days of its period, rounded to the
// cent; both rates are yearly percentages over a year of 360 days (÷ 36000). The last
// instalment's principal is what remains, so the plan repays the value exactly.
#pragma once
#include <QDate>
#include <QString>
#include <vector>

namespace zorel::kreditiplan {

struct RataPlana {
    int redBr = 0;
    QDate datum;
    double glavnica = 0;  // the principal part
    double kamata = 0;
    double ukupno = 0;  // principal plus interest
};

struct UlazPlana {
    double vrednost = 0;  // the principal, in the loan's own currency
    int brojRata = 0;
    QDate pocetak;
    int grejs = 0;   // months before the first instalment
    int period = 0;  // months between two instalments
    double stopa = 0;
    double interkalarnaStopa = 0;
};

// Calendar months added; a day missing in the target month becomes its last day, and the last
// day of a month stays the last day (31.01. + 1 = 28.02.; 28.02.2025 + 1 = 31.03.).
QDate DodajMesece(const QDate& datum, int meseci);

// The whole number at the start of a box's text: digits and one point (the decimal sign), up to
// the first other character (a comma ends it), rounded halves to even; 0 when there is none.
int CeoBrojSaPocetka(const QString& tekst);

// No instalments for a count of 0 or less.
std::vector<RataPlana> NapraviPlan(const UlazPlana& ulaz);

}  // namespace zorel::kreditiplan
