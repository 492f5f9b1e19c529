// The daily takings within their folder: the row's declaration, the status of advance rows, the
// list read that the register's list and the builder share, the ordinal's scope, the procedures
// and the start-up registration.
#pragma once
#include "core/Dokument.h"
#include "core/RedniBroj.h"
#include "data/RecordSet.h"
#include "retail/pazari/clsPazar.h"

#include <QSqlDatabase>
#include <optional>
#include <vector>

namespace zorel::Pazari {

// The row of Pazar as clsPazar holds it (its members), as its procedures write it, its view
// gives it and its dialog binds it.
extern const std::span<const dokument::Polje<clsPazar>> kRedPazara;
extern const dokument::Tabela kTabelaPazara;

// An amount as the dialog takes it: a blank one is 0, a comma reads as the decimal point; none
// when the text is no number.
std::optional<double> iznos(const QString& tekst);

// The status of the rows of advances the day's retail invoices deducted.
constexpr int kStatusAvansa = 6;

// The firm's daily rows of the location (every location for 0) within the filter, by Paz_Id;
// an error reaches the caller.
RecordSet lista(int zlgId, const UslovPazara& uslov);

// The ordinal's scope: the firm's rows dated in the year; 0 (collecting rows, rows without
// one) is outside the numbering. `pazId` leaves that row out.
RedniBroj::Opseg opsegRednogBroja(int godina, int pazId = 0);

void registrujProcedure();
// The taxes of rows that share a day, firm, location, type and rate (their methods), in their
// order: each its value's tax rounded to the cent, the largest (the first of equals) the
// difference to the tax of their summed value, so that the day's tax at a rate is that of its
// takings however they were paid.
std::vector<double> poreziGrupe(const std::vector<double>& vrednosti, double stopa);
// The tax of one row by poreziGrupe over the rows of its group (Paz_Id order), as the ledger
// books it; an error reaches the caller.
double porezPazara(const QSqlDatabase& db, int pazId, double stopa);

void Registruj();

}  // namespace zorel::Pazari
