// rptLista: the generic list layout. Thirty data fields Polje_1 to Polje_30 take the fields of
// the print set by position; the layout shows Polje1 to Polje26 with their
// headings, column lines and totals, which modStampa::StampajListu places for each list.
#pragma once
#include "ui/report/Izvestaj.h"

#include <optional>

namespace zorel::rptLista {

constexpr int kPoljaPodataka = 30;
constexpr int kPrikazanihPolja = 26;
constexpr int kSirinaUspravno = 10950;
constexpr int kSirinaPolozeno = 15500;

// The layout as designed (portrait, every object at its design place).
report::Izvestaj napravi();
// NumericText and ToNumber: digits with an optional sign, "." grouping and "," decimals.
std::optional<double> BrojIzTeksta(const QString& tekst);
// The section name of description line N (1 to 12).
QString sekcijaOpisa(int n);

}  // namespace zorel::rptLista
