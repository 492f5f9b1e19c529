// An add procedure's row sent without waiting for its key (for rows nobody reads back at once),
// and a change of a row sent without waiting for its count.
#pragma once
#include "core/Dokument.h"

namespace zorel::dokument {

// The row the add procedure of these fields writes, without its key and without waiting for it
// (no output): on PostgreSQL in a transaction sent as Sql::posalji sends it, with the next
// statement waited for or with the commit, failing itself and the transaction when it writes
// no row; elsewhere written at once, Greska when no row was.
void registrujPosalji(const QString& ime, const Tabela& t, std::span<const OpisPolja> polja);

// The change procedure of these fields (as registrujIzmeni) for a row that is there, without
// waiting for it (Sql::izmeniJedanRed): on PostgreSQL in a transaction it fails itself and the
// transaction when it changes no row; elsewhere run at once, Greska when no row changed.
void registrujIzmeniPosalji(const QString& ime, const Tabela& t, std::span<const OpisPolja> polja);

}  // namespace zorel::dokument
