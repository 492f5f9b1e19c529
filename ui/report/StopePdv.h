// The two rated slots of a print or a book (per-rate totals, the VAT book's rated columns): the
// highest positive rate of the rows fills the first, the next the second; a further rate has no
// slot (it counts in the totals only). Headings show the real rate.
#pragma once
#include "data/RecordSet.h"

#include <QString>
#include <vector>

namespace zorel::report {

struct Stope {
    double prva = 0, druga = 0;
    std::vector<double> ostale;
};
// The slots over the rates given (rates within half a cent are one).
Stope StopeIzVrednosti(const std::vector<double>& stope);
// The slots over a table's column of rates (Null and absent: none).
Stope StopeIzTabele(const RecordSet& tabela, const QString& polje = QStringLiteral("Stopa"));
// The rate as a caption shows it: "20", "7,5".
QString TekstStope(double stopa);
// "Po stopi od 20%".
QString NaslovStope(double stopa);
// The slot of a rate: 1, 2, or 0 when it has none.
int SlotStope(const Stope& st, double stopa);

}  // namespace zorel::report
