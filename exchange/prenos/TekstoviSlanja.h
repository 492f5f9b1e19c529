// The texts the writers make of numbers: a whole number as number-to-text conversion writes it,
// and a retail invoice's paid amount as its additional datum carries it.
#pragma once
#include <QString>

namespace zorel::prenos {

// A blank before a number that is not negative: " 12", "-3".
QString brojSaRazmakom(int n);
// The amount rounded to the cent: its whole part, a point and its cents' digits without
// trailing zeros, "00" for none ("1250.00", "300.5", "1234.05", "0.07"); a negative amount is a
// minus sign and the text of its absolute value ("-12.25").
QString tekstIznosa(double iznos);
// Back: the digits after the point are hundredths, one digit tenths; a leading minus sign
// negates the whole.
double iznosIzTeksta(const QString& tekst);

}  // namespace zorel::prenos
