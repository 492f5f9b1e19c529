// What the tools and the receivables prints of the outgoing invoice book compute, headless: the
// check of the entered tax amounts over the view, and the data source and the notice's text of
// the receivables list, the reminder and the notice (rptKIR_Likvi).
#pragma once
#include "data/RecordSet.h"

#include <QStringList>

namespace zorel::alatiKnjigeIR {

// Rows of Naziv (the invoice's ordinal) and Vrednost (stored tax less computed tax) for every
// difference, walking `lista` (the view as shown) from its first row: a row without revenue
// lines (Broj_Prihoda 0) by its value and rate at 2 decimals, any other (a row appended since
// the load has no count) by each of its revenue lines at 3 decimals, the difference at 5. The
// revenue lines of the whole view are read at once.
RecordSet ProveraUnosa(const RecordSet& lista);

// The buyer text without ",PIB:" and the tax number; a text without "PIB:" whole.
QString KupacBezPIB(const QString& kupac);

// The layout's data source from the view in its order: the currency amounts in the foreign
// book, the buyer converted to the layout's letters, Saldo = Vrednost - Odobreno - Placeno
// (not rounded). `samoDatum` keeps the day of Datum only (the reminder and the notice).
RecordSet PodaciLikvidature(const RecordSet& lista, bool inostrani, bool samoDatum);

// The notice's request: the first two of `telefoni` (" ili " between), the closing lines, the
// firm's name and its contact person.
QString TekstObavestenja(const QStringList& telefoni, const QString& firma, const QString& kontakt);

}  // namespace zorel::alatiKnjigeIR
