// The next ordinal Zkn_Red_Br of the active firm's vouchers, by the scope of the path that
// makes the voucher: entry by hand and document posting count the vouchers dated in the
// current calendar year (of today, Sat::danas), the year-end closing and a voucher copy count
// every voucher of the firm.
#pragma once
#include <QDateTime>
#include <QSqlDatabase>
#include <QtGlobal>
#include <functional>
#include "core/modStandardneFunkcije.h"

namespace zorel::NumeracijaNaloga {

enum class Opseg {
    TekucaGodina,  // vouchers whose Zkn_Dat_Dok lies in the current calendar year
    SviNalozi,     // every voucher of the firm, of any year
};

// The highest Zkn_Red_Br in the scope plus one (1 when there is none), through
// modStandardneFunkcije::DajSledeciBroj. A database failure raises Greska. Inside a transaction
// of cnBaza the scope is locked first, until that transaction ends (PostgreSQL; a SQLite write
// transaction holds the database already), so two workstations never take the same ordinal
// when each adds its voucher in the transaction that read it. Outside one it is a proposal.
int SledeciRedniBroj(Opseg opseg);

// The scope's lock alone, as SledeciRedniBroj takes it first (PostgreSQL, inside a transaction
// of cnBaza; nothing elsewhere).
void Zakljucaj(Opseg opseg);

// Zakljucaj(Opseg::TekucaGodina) as an SQL expression, for a statement that takes the lock after
// a row's own (in its RETURNING list: only when it changed a row); empty where Zakljucaj takes
// no lock. The reads the lock guards come in later statements.
QString ZakljucajGodinuUIzrazu();

// The current year's next ordinal as an SQL expression, for the INSERT that adds the voucher to
// read it itself after Zakljucaj: PostgreSQL only (the firm and year in the text). Empty on
// SQLite, where an INSERT that reads its own table builds a temporary copy of it: there the
// ordinal is read first with SledeciRedniBroj.
QString SledeciRedniBrojUIzrazu();

// PostgreSQL, in a transaction on db: the id the next voucher header takes, drawn from its
// column's sequence, so that the INSERT that adds it with it need not be waited for (announced
// with Sql::unapred, the read comes back with an earlier exchange). 0 elsewhere.
int SledeciIdNaloga(const QSqlDatabase& db);

// Takes the next ordinal and adds the voucher with it (dodaj gives the new id, 0 or less when
// it failed) in one transaction; the id, or 0 with nothing written.
int Dodaj(Opseg opseg, const std::function<int(int redBr)>& dodaj);

// The ordinal of a voucher added with an ordinal of its own (typed by hand), inside the adding
// transaction: under the lock of the year of its document date (the one the year's postings
// take) the ordinal is kept when no other voucher of the firm dated in that year has it, else
// it becomes that year's highest plus one.
int UzmiRedniBroj(int redBr, const QDateTime& datum);

// The advisory-lock key of a scope of the active firm: a fixed class in the high bits, then the
// firm and the year (0 for every year).
qint64 kljuc(int komId, int godina);

}  // namespace zorel::NumeracijaNaloga
