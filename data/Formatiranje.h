// Values written as a grid column's format writes them: pure functions on values and format
// texts, for grids, prints and business texts alike.
#pragma once
#include <QString>
#include <QVariant>

namespace zorel::formatiranje {

// A value as a column format writes it ("#,##0.00", "0.0000", "dd.mm.yyyy"; empty: general);
// Null gives an empty text. A number is rounded half to even on its decimal value.
QString Formatiraj(const QVariant& v, const QString& format);
// A number in the Serbian form whatever the desktop's: thousands with ".", decimals after ","
// ("##,##0.00", "0.00##": "#" a decimal written only when the number has it; empty: the
// decimals the number has, no grouping); rounded half to even on its decimal value.
QString BrojSrpski(double broj, const QString& format);
// A date format of the grid's notation ("dd.mm.yyyy", "hh:nn") in Qt's notation.
QString QtFormatDatuma(const QString& f);

}  // namespace zorel::formatiranje
