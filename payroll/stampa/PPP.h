// The yearly PPP return built from the recipients' rows (IzlistajPPP2 / IzlistajPPP3): the lines
// of the electronic files and the rows of the paper parts, the payer's phone split for its
// boxes. A value that does not fit its column (or, in a file, a character code page 1250 lacks)
// refuses the whole list and names the recipient and the field.
#pragma once
#include "data/RecordSet.h"

#include <QByteArray>
#include <QString>

namespace zorel::ppp {

enum class Deo { II, III };

// Half to even; an empty amount 0.
double Ceo(const QVariant& iznos);
// A whole number in plain digits, "-" when negative.
QString Cifre(double ceo);

// The file: `zaglavlje` (the first four fields, each followed by ";"), the count and the total
// of the rounded taxable incomes, then one line per recipient with taxable income above 0, CR LF
// after every line, in code page 1250. Part II: names in YUSCII, sorted by surname in the
// Serbian Latin order of the names as stored; part III: names as stored, the source's order.
// False with `greska` set (and nothing in `sadrzaj`) when a value does not fit.
bool SadrzajFajla(const RecordSet& izvor, Deo deo, const QString& zaglavlje, QByteArray& sadrzaj,
                  QString& greska);

// The record set of a paper part (Fl_Naziv, Fl_Adresa, JMBG, the five rounded amounts): the
// recipients with taxable income above 0, part II by Fl_Naziv; 14 blank rows when none. False
// with `greska` set when a value does not fit.
bool RedoviPapira(const RecordSet& izvor, Deo deo, RecordSet& redovi, QString& greska);
// 14 blank rows (part IV, or a part without recipients).
RecordSet PrazniRedovi();

// The phone of the form: "/", "-", blanks and "+" removed; up to 7 characters the number alone,
// a leading "0" the area code of 3, the country's calling code (3 characters, else 2) removed
// and "0" and the next two the area code. False: no rule applies (the layout keeps its texts).
bool Telefon(const QString& tel, const QString& pozivniDrzave, QString& broj, QString& pozivni);

}  // namespace zorel::ppp
