// Unos: what the user types into a number or date box, read by one set of rules for grids and
// fields alike.
//
// Numbers: a sign, digits, a decimal comma and points that group thousands ("1.234,50",
// "-1.234.567"); without a comma a single point is the decimal mark ("12.5", "117.2345", and
// "1.234" is one and a bit), two or more points only group thousands ("1.234.567"). Points out of
// place, a second comma, a point after the comma, letters, "inf" and "nan" are no number.
//
// Dates: "15.03.1990", "15.3.90" (a closing point allowed), "15031990" and "150390"; a two-digit
// year is 2000 to 2049 for 00 to 49, 1950 to 1999 otherwise. A day that does not exist or lies
// outside 1.1.1900 to 31.12.2100 is no date.
#pragma once
#include <QDate>
#include <QString>
#include <optional>

namespace zorel::unos {

// The number typed, or none when the text is no number by the rules above (spaces around are
// ignored; an empty text is none).
std::optional<double> Broj(const QString& tekst);
// A whole number typed: a sign and digits only.
std::optional<qlonglong> CeoBroj(const QString& tekst);

// The first and the last date that may be typed.
QDate NajranijiDatum();
QDate NajkasnijiDatum();
// The date typed, or a null QDate when the text is none.
QDate Datum(const QString& tekst);

// The messages of a refusal, in the 7-bit form.
QString PorukaBroja(const QString& tekst, bool ceo = false);
QString PorukaDatuma(const QString& tekst);

}  // namespace zorel::unos
