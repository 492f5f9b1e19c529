// What the advance book prints, without its window: the rows of the invoice-book layout, the
// rows of the book by VAT columns with the two rated slots, and the period texts.
#pragma once
#include "data/RecordSet.h"
#include "sales/avansi/KnjigaAvansa.h"
#include "sales/stampa/TabelaStampe.h"

#include <QDateTime>

namespace zorel::knjigaAvansa {

// The book's rows (its list's fields) in the fields of rptKnjigaIR, in their order: RAZLIKA the
// value less the amount closed, OBRACUNSKA_VREDNOST the value, OBRACUNSKA_VREDNOST_POREZA the
// tax.
RecordSet ZaKnjiguIR(const RecordSet& lista);

// The rows of rptKIR, one per row of the list, with the rates of its two slots: the highest
// positive rate among the rows' revenue lines (a row without lines by its own rate) fills
// P12/P13, the next P14/P15; a further rate counts in P7 and P16 only. Exempt positions "001"
// (P8, of revenue lines in the domestic book only) and "002" (P9). The revenue lines of all
// rows are read once (`prihodi`, the lines the list was built from, spares that read).
struct KIR {
    RecordSet redovi;
    report::Stope stope;
};
KIR ZaKIR(const RecordSet& lista, bool inostrani, const Prihodi* prihodi = nullptr);

// "Od: dd.mm.yyyy, do: dd.mm.yyyy" (a missing date empty).
QString Razdoblje(const QDateTime& od, const QDateTime& doDatuma);
// The period line of the list print ("Za razdoblje:", " Od: ...  Do: ..." trimmed), none
// when neither date is set.
RecordSet LabeleRazdoblja(const QDateTime& od, const QDateTime& doDatuma);

}  // namespace zorel::knjigaAvansa
