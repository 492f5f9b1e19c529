// An add procedure's row sent without waiting for its key (for rows nobody reads back at once).
#pragma once
#include "core/Dokument.h"

namespace zorel::dokument {

// The row the add procedure of these fields writes, without its key and without waiting for it
// (no output): on PostgreSQL in a transaction sent as Sql::posalji sends it, with the next
// statement waited for or with the commit, failing itself and the transaction when it writes
// no row; elsewhere written at once, Greska when no row was.
void registrujPosalji(const QString& ime, const Tabela& t, std::span<const OpisPolja> polja);

}  // namespace zorel::dokument
