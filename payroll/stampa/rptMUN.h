// The contribution reports on contract fees: M-UNK for several persons (rptMUN_K, landscape,
// fifteen lines a page under the payer's frame, the totals on the last page) and M-UN for one
// person (rptMUN, portrait, one page of boxes). A box holds one character; the digit boxes of a
// number are numbered from the right (box 1 the last digit), the letter boxes of a name from
// the left.
#pragma once
#include "ui/report/Izvestaj.h"

#include <QString>

namespace zorel::rptMUN {

// Fields MUN_K: Red_Br, Naziv, JMBG, Oporezivi_Iznos, Doprinos. `brojRedova` the lines the
// list will print (a multiple of 15 for the new layout): a new page after every fifteenth but
// the last, and the totals line (txtUkupno, txUkupnotDoprinos) on the last page only.
report::Izvestaj rptMUN_K(int brojRedova);
// Text objects only (txtNazivIsplatioca, txtRbIN1.., txtPrezime1.., txtDatum1.. ...).
report::Izvestaj rptMUN();

// Box n of a number's eight: the n-th digit from the right of the whole part (the largest whole
// number not above it), "0" where it has fewer digits; blank for an empty amount or, where
// `praznaNula`, for 0.
QString Cifra(const QVariant& iznos, int n, bool praznaNula);
// The decimal boxes: n = 1 the last, n = 2 the second-last character of "##,##0.00"; blank for
// an empty amount.
QString Para(const QVariant& iznos, int n);
// "Str" of a number: a leading blank when not negative, a point before the decimals, no
// grouping, the decimals it has.
QString TekstBroja(double broj);

void registruj();

}  // namespace zorel::rptMUN
